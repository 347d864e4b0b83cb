/*
 * Turns the returns JSON into plain structs and derives from them the texts, tones and colours of
 * the returns tab. TyIade::fromJson is the entry: it reads a claim and hands its items and its
 * rejected package to the other two readers. The functions after the readers keep no state.
 * tyRedBant takes today's date as an argument, so its result depends on its inputs alone, and it
 * leans on tyTarihOku and tyGunSayisi for the deadline. The last two functions supply the request
 * body and the confirmation text of the sent mark.
 */
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_veri.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

QString s(const Json &j, const char *anahtar) {
    return azS(azAlan(j, anahtar));
}

// Compares with the JSON value true itself, so a text such as "true" or a missing key reads as
// false.
bool dogru(const Json &j, const char *anahtar) {
    return azAlan(j, anahtar) == Json(true);
}

} // namespace

TyIadeKalemi TyIadeKalemi::fromJson(const Json &j) {
    TyIadeKalemi k;
    k.grup = s(j, "grup");
    k.durumEtiket = s(j, "durum_etiket");
    k.durum = s(j, "durum");
    k.baslik = s(j, "baslik");
    k.barkod = s(j, "barkod");
    k.sku = s(j, "sku");
    k.gorselUrl = s(j, "gorsel_url");
    // The amount stays unset when the key is missing or null, which keeps an unknown amount apart
    // from a real 0; tyKalemAlti leaves out the first and prints the second.
    if (const Json &t = azAlan(j, "tutar"); !t.is_null())
        k.tutar = azD(t);
    k.musteriSebep = s(j, "musteri_sebep");
    k.tySebep = s(j, "ty_sebep");
    k.musteriNot = s(j, "musteri_not");
    k.tyNot = s(j, "ty_not");
    return k;
}

TyRedPaket TyRedPaket::fromJson(const Json &j) {
    TyRedPaket p;
    // The two flags default in opposite directions: a missing "geri_gonder" reads as true and a
    // missing "gonderildi" as false. A package object without either key therefore counts as still
    // needing action in islemGerekli().
    p.geriGonder = azAlan(j, "geri_gonder") != Json(false);
    p.gonderildi = dogru(j, "gonderildi");
    p.sonGun = s(j, "son_gun");
    p.gonderimZaman = s(j, "gonderim_zaman");
    p.gonderen = s(j, "gonderen");
    p.kargoFirma = s(j, "kargo_firma");
    p.takipNo = s(j, "takip_no");
    p.kalemSayisi = azI(azAlan(j, "kalem_sayisi"));
    p.etiketZaman = s(j, "etiket_zaman");
    return p;
}

TyIade TyIade::fromJson(const Json &j) {
    TyIade i;
    i.claimId = s(j, "claim_id");
    i.siparisNo = s(j, "siparis_no");
    i.musteriAd = s(j, "musteri_ad");
    i.claimTarihi = s(j, "claim_tarihi");
    i.bekleyen = dogru(j, "bekleyen");
    i.kargoFirma = s(j, "kargo_firma");
    i.kargoTakipNo = s(j, "kargo_takip_no");
    i.toplam = azD(azAlan(j, "toplam"));
    // A null or missing package leaves redPaket unset, so "not rejected" can be told from a
    // package whose fields are empty.
    if (const Json &r = azAlan(j, "red_paket"); r.is_object())
        i.redPaket = TyRedPaket::fromJson(r);
    for (const Json &k : azL(azAlan(j, "kalemler")))
        i.kalemler.append(TyIadeKalemi::fromJson(k));
    return i;
}

quint32 tyGrupRengi(const QString &grup) {
    if (grup == u"bekleyen")
        return Tema::Palet::amber600;
    if (grup == u"yolda")
        return Tema::Palet::gok700;
    if (grup == u"itiraz" || grup == u"reddedilen")
        return Tema::Palet::kirmizi600;
    if (grup == u"onaylanan")
        return Tema::Palet::yesil700;
    return Tema::Palet::gri500;
}

QList<std::pair<QString, QString>> tyIadeFiltreleri() {
    return {{QString(), QStringLiteral("Tümü")},
            {QStringLiteral("gonderilecek"), QStringLiteral("Geri gönderilecek")},
            {QStringLiteral("bekleyen"), QStringLiteral("Onayınızı bekleyen")},
            {QStringLiteral("yolda"), QStringLiteral("Size geliyor")},
            {QStringLiteral("itiraz"), QStringLiteral("İtiraz / inceleme")},
            {QStringLiteral("onaylanan"), QStringLiteral("Onaylanan")},
            {QStringLiteral("reddedilen"), QStringLiteral("Reddedilen")},
            {QStringLiteral("kapali"), QStringLiteral("İptal")}};
}

QDate tyTarihOku(const QString &metin) {
    // The date must stand at the start and be followed by the end, a blank or a T:
    // "2024-05-03T10:15" gives 3 May 2024, "2024-05-031" gives nothing. Digits that form no real
    // date, such as month 13, match here but still come out as an invalid QDate.
    static const QRegularExpression kTarih(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:$|[ T])"));
    const QRegularExpressionMatch m = kTarih.match(metin.trimmed());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

QString tyGunSayisi(const QDate &sonGun, const QDate &bugun) {
    // Both dates must be valid, since daysTo returns 0 for an invalid one and the text would then
    // say "bugün". With a deadline on the 10th, the 12th gives -2 and "2 gün gecikti", the 7th
    // gives 3 and "3 gün kaldı".
    const qint64 fark = bugun.daysTo(sonGun);
    if (fark < 0)
        return QString::number(-fark) + QStringLiteral(" gün gecikti");
    if (fark == 0)
        return QStringLiteral("bugün");
    return QString::number(fark) + QStringLiteral(" gün kaldı");
}

TyRedBant tyRedBant(const TyRedPaket &p, const QDate &bugun, std::optional<bool> acikIsaret) {
    TyRedBant b;
    b.ton = p.islemGerekli() ? TyTon::kirmizi : TyTon::yesil;
    // The order of the cases matters: once no action is needed, geriGonder being set means the
    // package is already marked as sent, and the last case is left for packages that need not go
    // back.
    if (p.islemGerekli())
        b.baslik = QStringLiteral("Trendyol iadeyi reddetti — ürünü müşteriye geri gönderin");
    else if (p.geriGonder)
        b.baslik = QStringLiteral("Reddedilen iade müşteriye gönderildi");
    else
        b.baslik = QStringLiteral("Trendyol iadeyi reddetti; geri gönderim istenmiyor.");
    const QDate son = tyTarihOku(p.sonGun);
    if (p.islemGerekli() && son.isValid()) {
        b.sonGunMetni =
            QStringLiteral("Son gün ~") + azTarih(p.sonGun) + QStringLiteral(" · ") + tyGunSayisi(son, bugun);
        // Two or more days left is amber; tomorrow, today and overdue are red.
        b.sonGunTonu = bugun.daysTo(son) > 1 ? TyTon::amber : TyTon::kirmizi;
    }
    if (p.gonderildi && !p.gonderimZaman.isEmpty()) {
        b.gonderimMetni = azTarih(p.gonderimZaman);
        if (!p.gonderen.isEmpty())
            b.gonderimMetni += QStringLiteral(" · ") + p.gonderen;
    }
    // Nobody knows yet whether the mark went: the band claims neither state.
    if (acikIsaret) {
        // Runs last because it overrides the tone and headline chosen above. The deadline text
        // stays when it was set, while the marking line is dropped.
        b.ton = TyTon::amber;
        b.baslik = *acikIsaret ? QStringLiteral("Gönderildi işaretinin sonucu belirsiz")
                               : QStringLiteral("İşaret kaldırmanın sonucu belirsiz");
        b.gonderimMetni.clear();
    }
    return b;
}

QString tyRedNotu(const QList<TyIadeKalemi> &kalemler) {
    for (const TyIadeKalemi &k : kalemler)
        if (k.grup == u"reddedilen" && !k.tyNot.isEmpty()) {
            QString n = k.tyNot;
            // The pair goes first, so a Windows line break becomes one blank and not two.
            n.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            n.replace(u'\n', u' ');
            n.replace(u'\r', u' ');
            return n;
        }
    return {};
}

QStringList tySebepSatirlari(const TyIadeKalemi &k) {
    QStringList l;
    if (!k.musteriSebep.isEmpty())
        l << QStringLiteral("Müşteri: ") + k.musteriSebep;
    // A reason equal to the customer's is left out, so the same sentence isn't shown twice under
    // two names.
    if (!k.tySebep.isEmpty() && k.tySebep != k.musteriSebep)
        l << QStringLiteral("Trendyol: ") + k.tySebep;
    if (!k.musteriNot.isEmpty() && k.musteriNot != k.musteriSebep)
        l << QStringLiteral("“") + k.musteriNot + QStringLiteral("”");
    return l;
}

QString tyKalemAlti(const TyIadeKalemi &k) {
    QString m = QStringLiteral("Barkod: ") + k.barkod;
    if (!k.sku.isEmpty())
        m += QStringLiteral(" · SKU: ") + k.sku;
    // Tests whether an amount was read, not its value, so an amount of 0 is still printed.
    if (k.tutar)
        m += QStringLiteral(" · ") + azPara(*k.tutar);
    return m;
}

Json tyGonderildiGovdesi(const QString &claimId, bool gonderildi) {
    // The flag travels as the text "1" or "0", not as a JSON boolean.
    return Json{{"claim_id", claimId.toStdString()}, {"gonderildi", gonderildi ? "1" : "0"}};
}

QStringList tyGonderildiMaddeleri(const QString &takipNo) {
    return {QStringLiteral("Paketi geri gönderim takip numarasıyla (") + takipNo +
                QStringLiteral(") kargoya verdiyseniz işaretleyin."),
            QStringLiteral("Bu işaret yalnız Tarvix içindir; Trendyol'a bildirim gitmez.")};
}

} // namespace tarvix

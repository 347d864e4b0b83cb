/*
 * Turns an order's detail package, its finance figures and the user's rights into what the detail
 * view shows: buttons with a reason when closed, amount rows, badges and texts. The functions keep
 * no state and work only from their arguments. p.ek is the optional extra reply; where it is
 * absent, they fall back on the basic order in p.detay or explain the gap from p.hata.
 * pzmDetayIzinleri and pzmDetayFinansi settle which rights and figures apply, in the form the
 * button and finance functions take them.
 */
#include "app/ekranlar/pazaryeri/pzm_sip_detay.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/kargo/etiket/kargo_etiket_kayitlari.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"

#include <QStringList>

#include <cmath>

namespace tarvix {

namespace {

// Absorbs floating-point residue: 0.001 counts as nothing, 0.01 as an amount. Negative values
// never pass, unlike in sifirDegil, which looks at the size alone.
bool buyuk(double x) {
    return x > 0.004;
}
bool sifirDegil(double x) {
    return std::abs(x) > 0.004;
}
QString para(double x) {
    return crPara(x);
}

} // namespace

// Rights sent with the order replace the tab's as a whole; the two are not merged.
PzmIzinler pzmDetayIzinleri(const PzmDetayPaketi &p, const PzmIzinler &sekme) {
    return p.ek && p.ek->izinler ? *p.ek->izinler : sekme;
}

std::optional<PzmSiparisFinansi> pzmDetayFinansi(const PzmDetayPaketi &p,
                                                 const std::optional<PzmSiparisFinansi> &yerine) {
    // Figures handed in by the caller win over those in the package, even when the package has its
    // own.
    if (yerine)
        return yerine;
    return p.ek ? p.ek->finans : std::nullopt;
}

QList<PzmIadeKalemi> pzmDetayIadeleri(const PzmDetayPaketi &p,
                                      const std::optional<PzmSiparisFinansi> &finans) {
    // The test is for an empty list, not only for a missing reply, so an extra reply without
    // return items still falls back to those in the finance figures.
    if (p.ek && !p.ek->iadeKalemleri.isEmpty())
        return p.ek->iadeKalemleri;
    return finans ? finans->iadeKalemleri : QList<PzmIadeKalemi>();
}

std::optional<PzmBasim> pzmDetayEtiketi(const PzmDetayPaketi &p) {
    // The print record in the extra reply wins; the one in the order's row is used only when that
    // is absent.
    if (p.ek && p.ek->etiket)
        return p.ek->etiket;
    return p.detay.satir.etiketBasildi;
}

// Copies field by field, so whatever is not assigned here, such as finansDestek, keeps its
// default. A new PzmKanal field needs a decision here too.
PzmKanal pzmKargoEtiketliKanal(const PzmKanal &kanal) {
    PzmKanal k;
    k.kod = kanal.kod;
    k.ad = kanal.ad;
    k.baslik = kanal.baslik;
    k.altBaslik = kanal.altBaslik;
    k.kisa = kanal.kisa;
    k.tema = kanal.tema;
    k.eylemler = kanal.eylemler;
    // Must follow the copy of eylemler, which would otherwise overwrite both values.
    k.eylemler.etiketTuru = QStringLiteral("kargo_etiketi");
    k.eylemler.ortakEtiket = QStringLiteral("kapali");
    return k;
}

// The first obstacle gives the reason, from the general to the personal: the channel, the extra
// reply, the server's action, then the user's right. A user without the right on an unsupported
// channel therefore reads the channel's reason.
PzmDetayDugmesi pzmIslemeAlDugmesi(const PzmKanal &kanal, const PzmDetayPaketi &p, const PzmIzinler &izin) {
    PzmDetayDugmesi d{.etiket = QStringLiteral("İşleme Al")};
    if (!kanal.eylemler.islemeAl.destek) {
        d.neden = kanal.eylemler.islemeAl.neden;
    } else if (!p.ek) {
        const QString m = p.hata ? pzmHataMetni(p.hata) : QString();
        d.neden = m.isEmpty() ? QStringLiteral("Sunucu bilgi göndermedi.") : m;
    } else if (!p.ek->aksiyonlar.islemeAl.acik) {
        d.neden = p.ek->aksiyonlar.islemeAl.neden;
    } else if (!izin.siparisDuzenle) {
        d.neden = PzmHata::yetkiMetni(QStringLiteral("orders.edit"));
    } else {
        d.acik = true;
    }
    return d;
}

PzmDetayDugmesi pzmEtiketDugmesi(const PzmDetayPaketi &p, const PzmIzinler &izin) {
    // The server's label action when it sent one; else the order's status decides.
    PzmAksiyon a;
    bool gonderildi = false;
    if (p.ek)
        if (const PzmAksiyon &e = p.ek->aksiyonlar.etiket; e.neden != PzmAksiyon::kBilgiYok || e.acik) {
            a = e;
            gonderildi = true;
        }
    if (!gonderildi) {
        const QString &s = p.detay.satir.durum;
        // Only these two statuses close the button; any other, an empty one included, leaves it
        // open.
        a.acik = s != u"iptal" && s != u"iade";
        a.neden = a.acik ? QString() : QStringLiteral("İptal/iade siparişe etiket basılmaz.");
        a.tur = QStringLiteral("kargo_etiketi");
    }
    PzmDetayDugmesi d{.etiket = QStringLiteral("Etiket"),
                      .ipucu = a.tur == u"ty_ortak_zpl"
                                   ? QStringLiteral("Trendyol ortak etiket (ZPL) — Ctrl+P")
                                   : QStringLiteral("Kargo etiketi — Ctrl+P")};
    // A closed action without a reason shows the missing-right text, so the button is never closed
    // without an explanation.
    if (!a.acik)
        d.neden = a.neden.isEmpty() ? PzmHata::yetkiMetni(QStringLiteral("orders.edit")) : a.neden;
    else if (!izin.siparisDuzenle)
        d.neden = PzmHata::yetkiMetni(QStringLiteral("orders.edit"));
    else
        d.acik = true;
    return d;
}

PzmDetayDugmesi pzmFaturaDugmesi(const PzmFatura &f, const PzmIzinler &izin) {
    // The label names forwarding only when that is the sole step left; if issuing is possible too,
    // it stays general.
    PzmDetayDugmesi d{.etiket = f.canUpload && !f.canIssue ? QStringLiteral("Faturayı ilet")
                                                           : QStringLiteral("Fatura")};
    // The right is checked before the invoice's state, so a user without it sees that reason even
    // when there is nothing to do.
    if (!izin.faturaKes)
        d.neden = PzmHata::yetkiMetni(QStringLiteral("invoices.create"));
    else if (!f.canIssue && !f.canUpload)
        d.neden = f.hint.isEmpty() ? QStringLiteral("Bu sipariş için yapılacak fatura işlemi yok.") : f.hint;
    else
        d.acik = true;
    return d;
}

QString pzmEkHataMetni(const PzmDetayPaketi &p) {
    if (p.ek || !p.hata)
        return {};
    const PzmHata h = PzmHata::den(p.hata);
    // A missing route gets its own text, since the order itself is still shown; other failures
    // carry their message along.
    if (h.rotaYok())
        return QStringLiteral(
            "Aksiyonlar, etiket basımı ve Finansal Özet sunucuda henüz etkin değil; sipariş "
            "bilgileri gösteriliyor.");
    return QStringLiteral("Ek bilgiler alınamadı: ") + h.message();
}

PzmFinansBolumu pzmFinansBolumu(const PzmKanal &kanal, const PzmDetayPaketi &p,
                                const std::optional<PzmSiparisFinansi> &finans, const PzmIzinler &izin) {
    using T = PzmFinansBolumu::Tur;
    // Without the extra reply there is never a summary, even if finans holds figures. A channel
    // without finance support gets an empty section, the others a band that says why.
    if (!p.ek) {
        if (!kanal.finansDestek)
            return {};
        const bool rotaYok = p.hata && PzmHata::den(p.hata).rotaYok();
        return {T::bant, rotaYok ? QStringLiteral("Finansal özet sunucuda henüz etkin değil.")
                                 : QStringLiteral("Finansal özet alınamadı.")};
    }
    // Figures that came along are still withheld when the user may not see profit. This test
    // precedes the summary for that reason, and only this band sets the third value.
    if (p.ek->finansNeden == u"yetki_yok" || (finans && !izin.karGor))
        return {T::bant, PzmHata::yetkiMetni(QStringLiteral("marketplace.finance")), true};
    if (p.ek->finansNeden == u"desteklenmiyor")
        return {T::bant, kargoKanalAdi(kanal.kod) + QStringLiteral(" sipariş bazlı kâr bilgisi vermiyor.")};
    if (!finans)
        return {};
    return {T::ozet};
}

QString PzmTutarSatiri::metin() const {
    // The sign comes from the flag, as deductions are held as positive amounts: 12.5 prints with a
    // minus, 0 without one. A deduction that is itself negative gets no second sign.
    return eksi && buyuk(tutar) ? QStringLiteral("−") + para(tutar) : para(tutar);
}

// The amounts are taken from f.toplam as they are, not added up here. Rows that would say nothing
// are left out, while commission, shipping, service fee and cost appear even at zero. The list
// ends with a separator; the net profit has its own text in pzmNetKarMetni.
QList<PzmTutarSatiri> pzmFinansSatirlari(const PzmSiparisFinansi &f) {
    const PzmFinansToplami &t = f.toplam;
    QList<PzmTutarSatiri> s;
    const bool hb = buyuk(t.hbIndirim);
    s << PzmTutarSatiri{.etiket = hb ? QStringLiteral("Satış (satıcı fiyatı)") : QStringLiteral("Satış"),
                        .tutar = t.siparisFiyati};
    if (hb) {
        if (buyuk(t.indirim))
            s << PzmTutarSatiri{
                .etiket = QStringLiteral("Satıcı indirimi (düşülmüş)"),
                .tutar = t.indirim,
                .ipucu = QStringLiteral("Sizin karşıladığınız indirim; satış tutarından zaten düşülmüştür.")};
        s << PzmTutarSatiri{.etiket = QStringLiteral("HB karşılar (mahsup)"),
                            .tutar = t.hbIndirim,
                            .ipucu =
                                QStringLiteral("Bu indirimi Hepsiburada karşılar; faturadan düşülür, HB ile "
                                               "mahsuplaşılır. Satıştan düşülmez.")};
        // If the paid amount was not sent it is derived: a price of 100 with a discount of 10
        // gives 90.
        s << PzmTutarSatiri{.etiket = QStringLiteral("Müşteri ödedi (fatura tutarı)"),
                            .tutar = t.musteriOdedi.value_or(t.siparisFiyati - t.hbIndirim)};
    }
    if (buyuk(t.hbFaturalanacak))
        s << PzmTutarSatiri{.etiket = QStringLiteral("HB ile mahsup (ayrıca fatura)"),
                            .tutar = t.hbFaturalanacak,
                            .ipucu =
                                QStringLiteral("Bu indirim için Hepsiburada ile mahsuplaşılır (HB'ye ayrıca "
                                               "fatura / Fatura Taleplerim).")};
    // Shown only when the profit is based on another price: 100 against 80 adds the row, 100
    // against 100.002 does not.
    if (sifirDegil(t.karFiyati - t.siparisFiyati))
        s << PzmTutarSatiri{.etiket = QStringLiteral("Kâra giren satış"), .tutar = t.karFiyati};
    bool tahmini = false;
    // One item with an estimated commission marks the whole commission total as estimated.
    for (const PzmFinansKalemi &k : f.kalemler)
        tahmini = tahmini || k.komisyonTahmini;
    s << PzmTutarSatiri{
        .etiket = QStringLiteral("Komisyon"), .tutar = t.komisyon, .eksi = true, .tahmini = tahmini};
    s << PzmTutarSatiri{.etiket = QStringLiteral("Kargo"), .tutar = t.kargo, .eksi = true};
    s << PzmTutarSatiri{.etiket = QStringLiteral("Hizmet bedeli"), .tutar = t.hizmet, .eksi = true};
    if (sifirDegil(t.digerMasraf))
        s << PzmTutarSatiri{.etiket = QStringLiteral("Diğer masraf"), .tutar = t.digerMasraf, .eksi = true};
    s << PzmTutarSatiri{.etiket = QStringLiteral("Maliyet (birim × adet)"), .tutar = t.maliyet, .eksi = true};
    s << PzmTutarSatiri{.ayirici = true};
    s << PzmTutarSatiri{.etiket = QStringLiteral("Ara kâr (vergi öncesi)"), .tutar = t.araKar, .kalin = true};
    // Not flagged as a deduction, because its own sign carries meaning: a negative value is VAT
    // carried forward, as the tooltip says.
    PzmTutarSatiri kdv{.etiket = QStringLiteral("KDV farkı (ödenecek)"), .tutar = t.kdv};
    if (const std::optional<PzmKdvDokumu> &d = t.kdvDokumu)
        kdv.ipucu =
            QStringLiteral("Hesaplanan KDV %1 − indirilecek (alış %2 + komisyon %3 + kargo %4 + hizmet %5). "
                           "Eksi ise devreden KDV.")
                .arg(para(d->satis), para(d->alis), para(d->komisyon), para(d->kargo), para(d->hizmet));
    s << kdv;
    s << PzmTutarSatiri{.etiket = QStringLiteral("Stopaj"), .tutar = t.stopaj};
    s << PzmTutarSatiri{.ayirici = true};
    return s;
}

QString pzmNetKarMetni(const PzmSiparisFinansi &f) {
    // An order kept out of the profit shows a dash, so its figure is not mistaken for a real
    // result.
    return f.karDisi ? QStringLiteral("—") : para(f.toplam.netKar);
}

QString pzmFinansKalemiMetni(const PzmFinansKalemi &k) {
    QString komisyon;
    if (k.komisyonYok)
        komisyon = QStringLiteral("komisyon yok!");
    else
        komisyon = QStringLiteral("komisyon %") + crSayi(k.komisyonOran, 1) +
                   (k.komisyonTahmini ? QStringLiteral(" ~") : QString());
    // The two counts fill %1 and %2, then one call with six texts fills %3 to %8. That call must
    // stay whole: the commission text contains a percent sign before a number, and a chained arg
    // would take something like %12 for a place marker.
    return QStringLiteral("%1/%2 adet · %3 · %4 · birim maliyet %5%6 · kargo %7 · hizmet %8")
        .arg(k.karAdet)
        .arg(k.adet)
        .arg(para(k.birimFiyat), komisyon, para(k.birimMaliyet),
             k.maliyetKaynak == u"yok" ? QStringLiteral(" (bulunamadı)") : QString(), para(k.kargo),
             para(k.hizmet));
}

// Flags the same two gaps that pzmFinansKalemiMetni spells out: no commission or no cost found.
bool pzmFinansKalemiUyari(const PzmFinansKalemi &k) {
    return k.komisyonYok || k.maliyetKaynak == u"yok";
}

QString pzmIadeAltMetni(const PzmIadeKalemi &k) {
    // Parts are collected first and joined at the end, so a blank reason or date leaves no stray
    // separator.
    QStringList p;
    if (!k.sebep.trimmed().isEmpty())
        p << k.sebep.trimmed();
    if (!k.tarih.trimmed().isEmpty())
        p << crTarih(k.tarih);
    if (k.fiyat)
        p << crSayi(*k.fiyat) + QStringLiteral(" ₺");
    return p.join(QStringLiteral(" · "));
}

// The number tells the view the kind of badge: 0 approved, 1 closed without approval, 2 still
// open. Approval is tested first and so wins over an open flag.
std::pair<QString, int> pzmIadePili(const PzmIadeKalemi &k) {
    if (k.onaylandi)
        return {QStringLiteral("Onaylandı — kâr dışı"), 0};
    if (!k.acik) {
        if (k.durumKod == u"Rejected")
            return {QStringLiteral("Talep reddedildi"), 1};
        if (k.durumKod == u"Cancelled")
            return {QStringLiteral("Talep iptal edildi"), 1};
        if (k.durumKod.isEmpty())
            return {QStringLiteral("Kapandı"), 1};
        // A code not known here is shown as it came instead of being hidden.
        return {k.durumKod, 1};
    }
    return {QStringLiteral("Talep açık — kâra dahil"), 2};
}

QString pzmFaturaDurumMetni(const PzmFatura &f) {
    // Without an invoice the uploaded flag is not looked at.
    if (!f.hasInvoice)
        return QStringLiteral("Kesilmedi");
    return f.uploaded ? QStringLiteral("Kesildi ve pazaryerine iletildi") : QStringLiteral("Kesildi");
}

std::pair<QString, int> pzmFaturaSureBandi(const PzmFatura &f, const QString &gecikme) {
    // An issued invoice ends the deadline, whatever gecikme says. The empty result is a blank text
    // with 0, so 0 means no band; 1, 2 and 3 tell the last day, the overdue and the unknown case
    // apart.
    if (f.hasInvoice)
        return {};
    if (gecikme == u"son_gun")
        return {QStringLiteral("Fatura için bugün son gün (teslimden itibaren 7 gün)."), 1};
    if (gecikme == u"gecikmis")
        return {QStringLiteral("Fatura gecikti: teslimden itibaren 7 günlük süre doldu."), 2};
    if (gecikme == u"teslim_tarihi_yok")
        return {QStringLiteral("Teslim tarihi bilinmiyor; fatura süresi hesaplanamadı."), 3};
    return {};
}

PzmFaturaKartiDugmeleri pzmFaturaKartiDugmeleri(const PzmFatura &f, const PzmIzinler &izin) {
    // Unlike in pzmFaturaDugmesi, issuing and forwarding can both be on at once. The PDF depends
    // only on a non-blank address, not on the right to issue.
    return {.pdf = !f.pdfUrl.trimmed().isEmpty(),
            .kes = izin.faturaKes && f.canIssue,
            .ilet = izin.faturaKes && f.canUpload};
}

QString pzmBolunmusMetni(const QList<PzmPaket> &paketler) {
    // A single package is not a split, so there is no text. Packages A and B with 2 and 1 lines
    // give "2 paket (A: 2 satır · B: 1 satır)".
    if (paketler.size() < 2)
        return {};
    QStringList p;
    for (const PzmPaket &k : paketler)
        p << QStringLiteral("%1: %2 satır").arg(k.paketId).arg(k.satirSayisi);
    return QStringLiteral("Bölünmüş sipariş: %1 paket (%2).")
        .arg(paketler.size())
        .arg(p.join(QStringLiteral(" · ")));
}

QString pzmEtiketMetni(const std::optional<PzmBasim> &b) {
    if (!b)
        return QStringLiteral("Basılmadı");
    QString m = QStringLiteral("%1 kez basıldı").arg(b->sayi);
    // The count stands alone when the time of the last print is blank.
    if (!b->son.trimmed().isEmpty())
        m += QStringLiteral(" · son ") + crTarihSaat(b->son);
    return m;
}

} // namespace tarvix

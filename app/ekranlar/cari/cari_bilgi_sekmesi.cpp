/*
 * Builds an account's information tab in one pass from a CariDetay. Row functions turn its fields
 * into label and value pairs, leaving a value empty when it should not show; dolu drops those, and
 * kvKarti makes a card of the rest or none at all. The constructor collects the cards in display
 * order and gives them to one grid, with a warning above it and the notes below. Banks, contacts
 * and branches get a row widget per entry, which picks a fallback title and leaves out lines
 * without text.
 */
#include "app/ekranlar/cari/cari_bilgi_sekmesi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QString s(const char *metin) {
    return QString::fromUtf8(metin);
}

// A reference with a blank name is shown by its number: id 7 with the prefix "#" gives "#7".
QString refAdi(const CariRef &r, const QString &onek) {
    return r.ad.trimmed().isEmpty() ? onek + QString::number(r.id) : r.ad;
}

// A card of key-value rows, or null when no row has a value.
cari_sekme::Kart *kvKarti(const QString &baslik, Ikon ikon, const QList<CariKv::Satir> &satirlar,
                          QSet<QString> kopya = {}) {
    // Filtering comes first, so the null result depends on values that have text and not on the
    // number of rows passed in.
    const QList<CariKv::Satir> kalan = CariBilgiSekmesi::dolu(satirlar);
    if (kalan.isEmpty())
        return nullptr;
    return new cari_sekme::Kart(baslik, ikon, new CariKv(kalan, std::move(kopya)));
}

// Joins only the parts that have text, each trimmed, so no separator is left hanging: "A", " " and
// "B " with " · " give "A · B". With nothing to join the result is empty, which callers use to
// leave out the line.
QString birlestir(const QStringList &parcalar, const QString &ara) {
    QStringList dolu;
    for (const QString &p : parcalar)
        if (!p.trimmed().isEmpty())
            dolu << p.trimmed();
    return dolu.join(ara);
}

// The bold title of a list row, with an optional grey tail after " · ".
QWidget *satirBasligi(const QString &baslik, const QString &kuyruk, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 0);
    d->addWidget(cari_sekme::yazi(baslik, 13, QFont::DemiBold, cari_sekme::kKoyu, w));
    if (!kuyruk.isEmpty())
        d->addWidget(
            cari_sekme::yazi(QStringLiteral(" · ") + kuyruk, 12.5, QFont::Normal, cari_sekme::kGri, w));
    // Takes up the spare width so that title and tail stay together on the left.
    d->addStretch(1);
    return w;
}

} // namespace

// Keeps the order and the labels, and returns the values trimmed. The row functions rely on it: an
// empty value is their way of saying that a row should not show.
QList<CariKv::Satir> CariBilgiSekmesi::dolu(const QList<CariKv::Satir> &satirlar) {
    QList<CariKv::Satir> sonuc;
    for (const auto &[etiket, deger] : satirlar) {
        const QString t = deger.trimmed();
        if (!t.isEmpty())
            sonuc.append({etiket, t});
    }
    return sonuc;
}

QString CariBilgiSekmesi::iskontoMetni(double iskonto) {
    // No discount gives an empty text, so dolu drops the row.
    if (iskonto == 0)
        return {};
    // Cuts the closing zeros, with the comma when nothing else follows it: "12,50" becomes "12,5"
    // and "10,00" becomes "10". It needs the decimals asked for below, since on a bare "10" it
    // would take the zero of the number itself.
    static const QRegularExpression kSondakiSifirlar(QStringLiteral(",?0+$"));
    QString m = crSayi(iskonto, 2);
    const QRegularExpressionMatch e = kSondakiSifirlar.match(m);
    if (e.hasMatch())
        m.remove(e.capturedStart(), e.capturedLength());
    if (m.endsWith(u','))
        m.chop(1);
    return m + QStringLiteral(" %");
}

QList<CariKv::Satir> CariBilgiSekmesi::iletisimSatirlari(const CariDetay &d) {
    return {{s("Cep telefonu"), d.telefon},
            {s("Cep telefonu 2"), d.telefon2},
            {s("Sabit telefon"), d.sabitTelefon},
            {s("Faks"), d.faks},
            {s("E-posta"), d.eposta},
            {s("Web sitesi"), d.website},
            {s("Diğer iletişim"), d.digerIletisim},
            {s("Yetkili kişi"), d.yetkiliAdi}};
}

QList<CariKv::Satir> CariBilgiSekmesi::adresSatirlari(const CariDetay &d) {
    return {{s("Adres"), d.adres},
            {s("Sevk adresi"), d.sevkAdresi},
            {s("Bölge"), d.bolge()},
            {s("Posta kodu"), d.postaKodu}};
}

QList<CariKv::Satir> CariBilgiSekmesi::vergiSatirlari(const CariDetay &d) {
    // Only the lira gets a friendlier text; other currencies show their code as it came.
    const QString birim = d.paraBirimi == u"TRY" ? s("TL (₺)") : d.paraBirimi;
    // The exemption row appears only for an exempt account, as the other case yields an empty
    // value.
    return {{s("VKN / TCKN"), d.vergiNo},
            {s("Vergi dairesi"), d.vergiDairesi},
            {s("Vergiden muaf"), d.vergidenMuaf ? s("Evet") : QString()},
            {s("Para birimi"), birim}};
}

QList<CariKv::Satir> CariBilgiSekmesi::ticariSatirlar(const CariDetay &d) {
    // Exactly zero counts as not set and hides the row; a negative opening balance is still shown.
    auto para = [&d](double x) {
        return x == 0 ? QString() : crPara(x, d.paraBirimi);
    };
    // A term below one day is left empty and so hidden.
    return {{s("Açılış bakiyesi"), para(d.acilisBakiyesi)},
            {s("Risk limiti"), para(d.riskLimiti)},
            {s("Vade"), d.vadeGun >= 1 ? QString::number(d.vadeGun) + s(" gün") : QString()},
            {s("Sabit iskonto"), iskontoMetni(d.sabitIskonto)}};
}

QList<CariKv::Satir> CariBilgiSekmesi::kayitSatirlari(const CariDetay &d) {
    auto zaman = [](const QString &t) {
        return t.trimmed().isEmpty() ? QString() : crTarihSaat(t);
    };
    // The number row has a value for any account, so the record card is present even when the code
    // and both times are missing.
    return {{s("Cari no"), QStringLiteral("#") + QString::number(d.id)},
            {s("Cari kodu"), d.cariKodu},
            {s("Oluşturma"), zaman(d.olusturma)},
            {s("Son güncelleme"), zaman(d.guncelleme)}};
}

CariBilgiSekmesi::CariBilgiSekmesi(const CariDetay &d, QWidget *ust) : QWidget(ust) {
    namespace ik = cari_ikon_sekme;
    auto *dizi = dpxDikeyDuzen(this, 12);

    // Shown only when both hold: the account is passive and invoices were still linked to it in
    // the last 30 days.
    if (!d.aktif && d.pasifFatura30g > 0)
        dizi->addWidget(new CariUyari(s("Cari pasif; son 30 günde ") + QString::number(d.pasifFatura30g) +
                                          s(" fatura VKN eşleşmesiyle bu cariye bağlandı."),
                                      cari_ikon::kUyari, nullptr, false, this));

    QList<QWidget *> kartlar;
    // Takes the null that kvKarti returns for a card without values, so the grid gets real cards
    // only and shows no gap.
    auto ekle = [&kartlar](QWidget *k) {
        if (k)
            kartlar << k;
    };
    // The set names rows by label and must match the texts in iletisimSatirlari letter for letter;
    // a label changed there has to be changed here too. The tax card below does the same with its
    // number.
    ekle(kvKarti(s("İletişim"), ik::kTelefon, iletisimSatirlari(d), {s("Cep telefonu"), s("E-posta")}));
    ekle(kvKarti(s("Adres"), ik::kKonum, adresSatirlari(d)));
    ekle(kvKarti(s("Vergi Bilgileri"), ik::kBelge, vergiSatirlari(d), {s("VKN / TCKN")}));
    ekle(kvKarti(s("Ticari Koşullar"), ik::kKartlar, ticariSatirlar(d)));

    {
        QList<CariKv::Satir> siniflar;
        if (d.siniflandirma1)
            siniflar.append({s("Sınıflandırma 1"), refAdi(*d.siniflandirma1, QStringLiteral("#"))});
        if (d.siniflandirma2)
            siniflar.append({s("Sınıflandırma 2"), refAdi(*d.siniflandirma2, QStringLiteral("#"))});
        siniflar = dolu(siniflar);
        // Unlike the key-value cards, this one stays when it has nothing to list and says so in a
        // placeholder.
        QWidget *govde = siniflar.isEmpty()
                             ? static_cast<QWidget *>(new DpxBos({.metin = s("Sınıflandırma atanmamış.")}))
                             : new CariKv(siniflar);
        ekle(new cari_sekme::Kart(s("Sınıflandırma"), ik::kEtiket, govde));
    }

    {
        const qsizetype n = d.yetkiliCalisanlar.size();
        QWidget *govde = nullptr;
        // An empty list means that there is no restriction, not that nobody may see the account,
        // and the text says which.
        if (n == 0) {
            govde = new DpxBos({.metin = s("Kısıt yok — bu cariyi tüm çalışanlar görebilir.")});
        } else {
            govde = new QWidget;
            auto *g = dpxDikeyDuzen(govde, 10, {16, 12, 16, 14});
            auto *piller = new QWidget(govde);
            auto *p = new SarmaliDuzen(6, 6, false, piller);
            p->setContentsMargins(0, 0, 0, 0);
            for (const CariRef &r : d.yetkiliCalisanlar)
                p->addWidget(new DpxPill(refAdi(r, s("Kullanıcı #")), QColor(Tema::Palet::mavi50),
                                         QColor(Tema::Palet::mavi700), ik::kKullanici, piller));
            g->addWidget(piller);
            QLabel *not_ = cari_sekme::yazi(
                s("Bu cariyi yalnız seçili çalışanlar, firma sahibi ve kullanıcı yöneticileri görebilir."),
                12, QFont::Normal, cari_sekme::kGri, govde);
            not_->setWordWrap(true);
            g->addWidget(not_);
        }
        // The count is passed only when someone is listed; an unrestricted account shows no 0 in
        // the heading.
        ekle(new cari_sekme::Kart(s("Kullanıcı Yetkileri"), ik::kKalkan, govde,
                                  n ? std::optional<qint64>(n) : std::nullopt));
    }

    // Banks, and likewise contacts and branches below, get no card at all when the list is empty.
    // With entries, the heading carries their count.
    if (!d.bankalar.isEmpty()) {
        QList<QWidget *> satirlar;
        for (const CariBanka &b : d.bankalar)
            satirlar << new CariBankaSatiri(b);
        ekle(new cari_sekme::Kart(s("Banka Hesapları"), ik::kBanka, cari_sekme::satirListesi(satirlar),
                                  d.bankalar.size()));
    }
    if (!d.iletisimKisileri.isEmpty()) {
        QList<QWidget *> satirlar;
        for (const CariIletisimKisisi &k : d.iletisimKisileri)
            satirlar << new CariKisiSatiri(k);
        ekle(new cari_sekme::Kart(s("İletişim Kişileri"), ik::kKisiler, cari_sekme::satirListesi(satirlar),
                                  d.iletisimKisileri.size()));
    }
    if (!d.subeler.isEmpty()) {
        QList<QWidget *> satirlar;
        for (const CariSube &sb : d.subeler)
            satirlar << new CariSubeSatiri(sb);
        ekle(new cari_sekme::Kart(s("Şubeler"), ik::kSube, cari_sekme::satirListesi(satirlar),
                                  d.subeler.size()));
    }
    ekle(kvKarti(s("Kayıt"), ik::kSaat, kayitSatirlari(d)));

    // The order of the ekle calls above is the order in which the grid receives the cards.
    dizi->addWidget(new cari_sekme::Izgara(kartlar, this));

    // The notes stay out of kartlar and are added to the column itself, so they sit under the grid
    // and not in one of its cells.
    if (!d.notlar.trimmed().isEmpty()) {
        auto *govde = new QWidget;
        auto *g = dpxDikeyDuzen(govde, -1, {16, 12, 16, 14});
        QLabel *n = cari_sekme::secilebilirYazi(d.notlar, 13, cari_sekme::kKoyu, govde);
        n->setObjectName(QStringLiteral("cari-notlar"));
        g->addWidget(n);
        dizi->addWidget(new cari_sekme::Kart(s("Notlar"), ik::kNot, govde, std::nullopt, nullptr, this));
    }
    // Takes the height left over, so the cards keep to the top of a tall tab.
    dizi->addStretch(1);
}

QStringList CariBilgiSekmesi::kartBasliklari() const {
    QStringList sonuc;
    // findChildren searches at every depth, so it finds the cards inside the grid and the notes
    // card outside it.
    for (const cari_sekme::Kart *k : findChildren<cari_sekme::Kart *>())
        sonuc << k->baslikMetni();
    return sonuc;
}

CariBankaSatiri::CariBankaSatiri(const CariBanka &b, QWidget *ust)
    : cari_sekme::ListeSatiri(new QWidget, ust) {
    // The base class was given a fresh widget to hold the content; the row fetches it back here
    // and fills it. The local variable hides the method of the same name, hence this->.
    QWidget *icerik = this->icerik();
    auto *d = dpxDikeyDuzen(icerik, 3);
    const QString sahip = b.hesapSahibi.trimmed();
    const QString banka = b.bankaAdi.trimmed();
    // The account holder is the title, else the bank, else a fixed text.
    baslik_ = !sahip.isEmpty() ? sahip : !banka.isEmpty() ? banka : s("Banka hesabı");
    d->addWidget(cari_sekme::yazi(baslik_, 13, QFont::DemiBold, cari_sekme::kKoyu, icerik));
    if (!b.iban.trimmed().isEmpty()) {
        iban_ = ibanGoster(b.iban);
        auto *satir = new QWidget(icerik);
        auto *h = dpxYatayDuzen(satir, 6);
        QLabel *l = cari_sekme::secilebilirYazi(iban_, 13, QColor(Tema::Palet::gri700), satir);
        l->setWordWrap(false);
        // The style hint lets Qt choose another fixed-width font where Consolas is not installed.
        QFont f(QStringLiteral("Consolas"));
        f.setStyleHint(QFont::Monospace);
        f.setPixelSize(13);
        l->setFont(f);
        l->setObjectName(QStringLiteral("cari-iban"));
        h->addWidget(l);
        // The button copies the form ibanNormal gives and not the displayed one. It is computed
        // here and captured by value because b is only a reference and may be gone when the button
        // is clicked.
        const QString kopya = ibanNormal(b.iban);
        h->addWidget(cari_sekme::kopyaDugmesi(
            s("IBAN kopyala"), [satir, kopya] { tklKopyala(satir, kopya, s("IBAN kopyalandı")); }, satir));
        h->addStretch(1);
        d->addWidget(satir);
    }
    // The bank gets its own line only when the holder took the title; otherwise it would appear
    // twice.
    if (!sahip.isEmpty() && !banka.isEmpty())
        d->addWidget(cari_sekme::yazi(banka, 12, QFont::Normal, cari_sekme::kGri, icerik));
}

CariKisiSatiri::CariKisiSatiri(const CariIletisimKisisi &k, QWidget *ust)
    : cari_sekme::ListeSatiri(new QWidget, ust) {
    QWidget *icerik = this->icerik();
    auto *d = dpxDikeyDuzen(icerik, 3);
    const QString ad = k.adSoyad.trimmed().isEmpty() ? s("İletişim kişisi") : k.adSoyad.trimmed();
    d->addWidget(satirBasligi(ad, k.gorev.trimmed(), icerik));
    // Both phones and the e-mail share one line that can be selected for copying; if all three are
    // blank, the line is not added.
    const QString kanallar = birlestir({k.telefon, k.telefon2, k.eposta}, QStringLiteral(" · "));
    if (!kanallar.isEmpty())
        d->addWidget(cari_sekme::secilebilirYazi(kanallar, 12.5, cari_sekme::kGri, icerik));
    if (!k.notlar.trimmed().isEmpty()) {
        QLabel *n = cari_sekme::yazi(k.notlar.trimmed(), 12, QFont::Normal, cari_sekme::kGri, icerik);
        n->setWordWrap(true);
        d->addWidget(n);
    }
}

CariSubeSatiri::CariSubeSatiri(const CariSube &sb, QWidget *ust) : cari_sekme::ListeSatiri(new QWidget, ust) {
    QWidget *icerik = this->icerik();
    auto *d = dpxDikeyDuzen(icerik, 3);
    const QString ad = sb.subeAdi.trimmed().isEmpty() ? s("Şube") : sb.subeAdi.trimmed();
    // Branch code and contact person form the grey tail, and satirBasligi leaves it out when both
    // are blank.
    d->addWidget(satirBasligi(ad, birlestir({sb.subeKodu, sb.yetkiliKisi}, QStringLiteral(" · ")), icerik));
    const QString kanallar = birlestir({sb.telefon, sb.eposta}, QStringLiteral(" · "));
    if (!kanallar.isEmpty())
        d->addWidget(cari_sekme::secilebilirYazi(kanallar, 12.5, cari_sekme::kGri, icerik));
    // District and city are joined first so that they count as one part. With no address,
    // "Kadıköy", "İstanbul" and "34710" give "Kadıköy / İstanbul · 34710"; if district and city
    // are both blank, the inner text is empty and the outer join skips it.
    const QString yer =
        birlestir({sb.adres, birlestir({sb.ilce, sb.sehir}, QStringLiteral(" / ")), sb.postaKodu},
                  QStringLiteral(" · "));
    if (!yer.isEmpty()) {
        QLabel *l = cari_sekme::yazi(yer, 12, QFont::Normal, cari_sekme::kGri, icerik);
        l->setWordWrap(true);
        d->addWidget(l);
    }
}

} // namespace tarvix

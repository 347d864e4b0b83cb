/*
 * Builds the contents of two menu windows, opens them and hands their results to the awaiting
 * caller. The content widgets keep the edited values in members and rebuild a container of child
 * widgets from those members when a choice changes. For bulk prices the typed text is parsed, run
 * through kafeFiyatOnizle() and drawn as a preview; uygula() later recomputes the same list, so
 * what was shown and what is returned follow one path. A window ends through kapat() with a
 * QVariant, and the opening coroutines read an invalid QVariant as a cancel.
 */
#include "app/ekranlar/kafe/kafe_menu_pencereleri.h"

#include "app/ekranlar/kafe/kafe_menu_ikonlari.h"
#include "app/ekranlar/kafe/kafe_urun_taslagi.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

// yuzdeArtir breaks out to the last return, which also gives a value outside the enum a label.
QString kafeFiyatKuraliEtiketi(KafeFiyatKurali kural) {
    switch (kural) {
    case KafeFiyatKurali::yuzdeAzalt:
        return QStringLiteral("% azalt");
    case KafeFiyatKurali::tutarEkle:
        return QStringLiteral("₺ ekle");
    case KafeFiyatKurali::tutarCikar:
        return QStringLiteral("₺ düş");
    case KafeFiyatKurali::sabit:
        return QStringLiteral("Sabit fiyat");
    case KafeFiyatKurali::yuzdeArtir:
        break;
    }
    return QStringLiteral("% artır");
}

// These are keys, not display text: they stay the same when the wording of a label changes.
QString kafeFiyatKuraliAdi(KafeFiyatKurali kural) {
    switch (kural) {
    case KafeFiyatKurali::yuzdeAzalt:
        return QStringLiteral("yuzdeAzalt");
    case KafeFiyatKurali::tutarEkle:
        return QStringLiteral("tutarEkle");
    case KafeFiyatKurali::tutarCikar:
        return QStringLiteral("tutarCikar");
    case KafeFiyatKurali::sabit:
        return QStringLiteral("sabit");
    case KafeFiyatKurali::yuzdeArtir:
        break;
    }
    return QStringLiteral("yuzdeArtir");
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QList<double> &kafeYuvarlamaAdimlari() {
    static const QList<double> adimlar{0, 0.5, 1, 5, 10};
    return adimlar;
}

// The result may be zero or negative, and kafeFiyatOnizle() turns that into a skip: 20 ₺ less 30 ₺
// gives -10. Example: 47.30 raised by 10% is 52.03; with step 5 that is 10.406 steps, rounded to
// 10, so 50; with step 0.5 it is 104.06 steps, rounded to 104, so 52.
double kafeYeniFiyat(KafeFiyatKurali kural, double fiyat, double deger, double yuvarla) {
    double v = 0;
    switch (kural) {
    case KafeFiyatKurali::yuzdeArtir:
        v = fiyat * (1 + deger / 100);
        break;
    case KafeFiyatKurali::yuzdeAzalt:
        v = fiyat * (1 - deger / 100);
        break;
    case KafeFiyatKurali::tutarEkle:
        v = fiyat + deger;
        break;
    case KafeFiyatKurali::tutarCikar:
        v = fiyat - deger;
        break;
    // The old price plays no part here, but the rounding below still applies: a fixed 47.30 with
    // step 1 becomes 47.
    case KafeFiyatKurali::sabit:
        v = deger;
        break;
    }
    // The value is counted in steps, rounded to a whole count and scaled back. Step 0 means no
    // rounding and must not reach the division.
    if (yuvarla > 0)
        v = ksYuvarla(v / yuvarla, 0) * yuvarla;
    // Runs for step 0 too, so a raw 52.034 still comes out as 52.03.
    return ksYuvarla(v, 2);
}

// Gives one entry per product in input order, with at most one reason, the first that matches. A
// discounted price must stay strictly below the new list price: with a discount at 80, a new price
// of 80 is skipped and 80.01 applies. The last test treats a difference under half a kuruş as no
// change, since doubles can differ in their last bits.
QList<KafeFiyatOnizleme> kafeFiyatOnizle(const QList<KafeUrun> &urunler, KafeFiyatKurali kural, double deger,
                                         double yuvarla) {
    QList<KafeFiyatOnizleme> l;
    for (const KafeUrun &u : urunler) {
        KafeFiyatOnizleme o{u, kafeYeniFiyat(kural, u.fiyat, deger, yuvarla), std::nullopt};
        // Written as a negation so that a NaN price is skipped as well.
        if (!(o.yeniFiyat > 0))
            o.neden = QStringLiteral("Yeni fiyat sıfır ya da eksi");
        else if (u.indirimliFiyat && !(*u.indirimliFiyat < o.yeniFiyat))
            o.neden = QStringLiteral("İndirimli fiyatı (") + kfPara(*u.indirimliFiyat) +
                      QStringLiteral(") yeni fiyatın altında kalmıyor");
        else if (std::abs(o.yeniFiyat - u.fiyat) < 0.005)
            o.neden = QStringLiteral("Fiyat değişmiyor");
        l << o;
    }
    return l;
}

// Counts products but lists distinct texts: two unchanged products and one with a price of zero
// give a count of 3 and two reasons. The discount reason contains the price itself, so products
// with different discounted prices add separate reasons.
QString kafeAtlananOzeti(const QList<KafeFiyatOnizleme> &onizlemeler) {
    QStringList nedenler;
    int atlanan = 0;
    for (const KafeFiyatOnizleme &o : onizlemeler)
        if (o.neden) {
            ++atlanan;
            if (!nedenler.contains(*o.neden))
                nedenler << *o.neden;
        }
    if (atlanan == 0)
        return {};
    return QStringLiteral("%1 ürün atlanacak (").arg(atlanan) + nedenler.join(QStringLiteral("; ")) +
           QStringLiteral(").");
}

namespace kafe {

namespace {

QLabel *hataEtiketi(const QString &metin) {
    QLabel *l = kfEtiket(metin, dpxYazi(13, QFont::DemiBold), KfPalet::tehlike);
    return l;
}

// The exact comparisons hold because 0 and 0.5 have exact binary forms. The cast drops the
// fraction, so a further fractional step needs its own branch: 2.5 would read "2 ₺".
QString adimEtiketi(double adim) {
    if (adim == 0)
        return QStringLiteral("Yok");
    if (adim == 0.5)
        return QStringLiteral("50 kr");
    return QString::number(qint64(adim)) + QStringLiteral(" ₺");
}

} // namespace

// ---- Category window ----

KategoriIcerigi::KategoriIcerigi(std::optional<KafeKategori> kategori) {
    // kasa has no pill in kur(), so a category at that station starts from the member default,
    // mutfak, and a save sends mutfak. Without a category the defaults stand: mutfak, active,
    // shown in QR.
    if (kategori) {
        if (kategori->istasyon != KafeIstasyon::kasa)
            istasyon_ = kategori->istasyon;
        aktif_ = kategori->aktif;
        qr_ = kategori->qrGoster;
    }
    // Created once, outside the container that kur() empties, so the typed name survives a change
    // of station or check box.
    ad_ = new KfGirdi({.metin = kategori ? kategori->ad : QString(),
                       .ipucu = QStringLiteral("Ör. Sıcak İçecekler"),
                       .otomatikOdak = true,
                       .gonder = [this] {
                           kaydet();
                       }});
    ad_->setObjectName(QStringLiteral("kafe-kategori-ad"));
    dizi()->setSpacing(14);
    dizi()->addWidget(new KfAlan({.baslik = QStringLiteral("Ad"), .alan = ad_, .zorunlu = true}));
    // Holds what kur() rebuilds: the pills, the two check boxes and the error line.
    auto *degisen = new QWidget;
    degisen_ = dpxDikeyDuzen(degisen, 10);
    dizi()->addWidget(degisen);
    kur();
    // Taken last, when the name field and the loaded values are in place; an earlier snapshot
    // would make an untouched window count as changed.
    acilis_ = degerler();
}

// One string stands for the whole form, so a new field must be added here for kirli() to notice
// it. The name goes in untrimmed: an added trailing space counts as a change although kaydet()
// would drop it.
QString KategoriIcerigi::degerler() const {
    return QStringList{ad_->metin(), kafeIstasyonSunucuAdi(istasyon_), QString::number(aktif_),
                       QString::number(qr_)}
        .join(u'\n');
}

// Compares with the opening state instead of recording edits, so a switch turned off and on again
// leaves the window unchanged.
bool KategoriIcerigi::kirli() const {
    return degerler() != acilis_;
}

// The pills and boxes get their value when constructed, so a change is shown by storing it and
// building them again. hata_ is drawn in the same pass, which is how a failed kaydet() becomes
// visible.
void KategoriIcerigi::kur() {
    bosalt(degisen_);
    const QList<KfSecenek<KafeIstasyon>> istasyonlar{{KafeIstasyon::mutfak, QStringLiteral("Mutfak")},
                                                     {KafeIstasyon::bar, QStringLiteral("Bar")},
                                                     {KafeIstasyon::servis, QStringLiteral("Servis")}};
    auto *haplar = new KfSecimHaplari<KafeIstasyon>(
        istasyon_, istasyonlar,
        [this](const KafeIstasyon &i) {
            // Stored before the rebuild, which reads istasyon_ to mark the chosen pill.
            istasyon_ = i;
            kur();
        },
        QStringLiteral("kafe-kategori-istasyon"),
        [](const KafeIstasyon &i) -> std::optional<QString> { return kafeIstasyonKelimesi(i); });
    haplar->setObjectName(QStringLiteral("kafe-kategori-istasyon"));
    degisen_->addWidget(new KfAlan({.baslik = QStringLiteral("Varsayılan istasyon"),
                                    .alan = haplar,
                                    .yardim = QStringLiteral("Yeni ürünler bu istasyonla açılır.")}));
    auto *aktif = new KfOnayKutusu({.deger = aktif_,
                                    .degisti =
                                        [this](bool d) {
                                            aktif_ = d;
                                            kur();
                                        },
                                    .etiket = QStringLiteral("Aktif (POS'ta görünür)")});
    aktif->setObjectName(QStringLiteral("kafe-kategori-aktif"));
    degisen_->addWidget(aktif);
    auto *qr = new KfOnayKutusu({.deger = qr_,
                                 .degisti =
                                     [this](bool d) {
                                         qr_ = d;
                                         kur();
                                     },
                                 .etiket = QStringLiteral("QR menüde göster")});
    qr->setObjectName(QStringLiteral("kafe-kategori-qr"));
    degisen_->addWidget(qr);
    if (hata_) {
        QLabel *h = hataEtiketi(*hata_);
        h->setObjectName(QStringLiteral("kafe-kategori-hata"));
        degisen_->addWidget(h);
    }
}

// A name of nothing but spaces keeps the window open with an error. Otherwise the window closes
// with the body as JSON text, and nothing is sent from here.
void KategoriIcerigi::kaydet() {
    const QString ad = ad_->metin().trimmed();
    if (ad.isEmpty()) {
        hata_ = QStringLiteral("Kategori adı zorunlu.");
        kur();
        return;
    }
    Json g = Json::object();
    g["ad"] = ad.toStdString();
    g["istasyon"] = kafeIstasyonSunucuAdi(istasyon_).toStdString();
    g["aktif"] = aktif_;
    g["qr_goster"] = qr_;
    // The result travels as text inside a QVariant and kafeKategoriPenceresiAc() parses it back.
    // Both string conversions use UTF-8, so Turkish letters survive the trip.
    kapat(QString::fromStdString(g.dump()));
}

// ---- Bulk price window ----

TopluFiyatIcerigi::TopluFiyatIcerigi(QList<KafeUrun> urunler) : urunler_(std::move(urunler)) {
    // Rules and preview sit in separate containers so that typing can redraw the preview without
    // replacing the field being typed in.
    dizi()->setSpacing(14);
    auto *ust = new QWidget;
    kurallar_ = dpxDikeyDuzen(ust, 14);
    dizi()->addWidget(ust);
    auto *alt = new QWidget;
    onizleme_ = dpxDikeyDuzen(alt, 8);
    dizi()->addWidget(alt);

    // The defaults, 10 percent up with step 1, fill the preview at once. The birincilDegisti sent
    // from here has no listener yet, so kafeTopluFiyatAc() reads the state itself after
    // construction.
    kurallariKur();
    onizlemeyiKur();
}

// No result means the text is not a usable amount; a list whose entries carry reasons means the
// amount is fine but those products are skipped. Nothing is cached, so each call reflects the
// current rule, value and step.
std::optional<QList<KafeFiyatOnizleme>> TopluFiyatIcerigi::onizlemeler() const {
    const std::optional<double> deger = dpxSayiOku(deger_, DpxSayiKurali::miktar(2));
    if (!deger || !(*deger > 0))
        return std::nullopt;
    return kafeFiyatOnizle(urunler_, kural_, *deger, yuvarla_);
}

// deger_ holds the typed text, so the field built here takes it over when the rule or step
// changes.
void TopluFiyatIcerigi::kurallariKur() {
    bosalt(kurallar_);
    QList<KfSecenek<KafeFiyatKurali>> kurallar;
    // A rule is offered only if it stands in this list, and the pills follow its order.
    for (KafeFiyatKurali k :
         {KafeFiyatKurali::yuzdeArtir, KafeFiyatKurali::yuzdeAzalt, KafeFiyatKurali::tutarEkle,
          KafeFiyatKurali::tutarCikar, KafeFiyatKurali::sabit})
        kurallar.append({k, kafeFiyatKuraliEtiketi(k)});
    auto *kuralHaplari = new KfSecimHaplari<KafeFiyatKurali>(
        kural_, kurallar,
        [this](const KafeFiyatKurali &k) {
            // A new rule changes the field's label and suffix above as well as the prices below,
            // so both parts are rebuilt, after the rule is stored.
            kural_ = k;
            kurallariKur();
            onizlemeyiKur();
        },
        QStringLiteral("kafe-toplu-fiyat-kural"),
        [](const KafeFiyatKurali &k) -> std::optional<QString> { return kafeFiyatKuraliAdi(k); });
    kurallar_->addWidget(new KfAlan({.baslik = QStringLiteral("Kural"), .alan = kuralHaplari}));

    // The two percentage rules read "Oran" with %, sabit reads "Yeni fiyat" with ₺, and the other
    // two read "Tutar" with ₺.
    const bool yuzde = kural_ == KafeFiyatKurali::yuzdeArtir || kural_ == KafeFiyatKurali::yuzdeAzalt;
    const QString etiket = yuzde                              ? QStringLiteral("Oran")
                           : kural_ == KafeFiyatKurali::sabit ? QStringLiteral("Yeni fiyat")
                                                              : QStringLiteral("Tutar");
    auto *satir = new QWidget;
    auto *s = dpxYatayDuzen(satir, 16);
    degerAlani_ = new KfGirdi({.metin = deger_,
                               .sayisal = true,
                               .otomatikOdak = true,
                               .degisti =
                                   [this](const QString &m) {
                                       // Rebuilds the preview alone; kurallariKur() here would
                                       // replace this field in the middle of typing.
                                       deger_ = m;
                                       onizlemeyiKur();
                                   },
                               .sonEk = yuzde ? QStringLiteral("%") : QStringLiteral("₺")});
    degerAlani_->setObjectName(QStringLiteral("kafe-toplu-fiyat-deger"));
    auto *degerKutusu = new KfAlan({.baslik = etiket, .alan = degerAlani_});
    degerKutusu->setFixedWidth(180);
    s->addWidget(degerKutusu, 0, Qt::AlignTop);
    QList<KfSecenek<double>> adimlar;
    for (double a : kafeYuvarlamaAdimlari())
        adimlar.append({a, adimEtiketi(a)});
    auto *adimHaplari = new KfSecimHaplari<double>(
        yuvarla_, adimlar,
        [this](const double &a) {
            yuvarla_ = a;
            kurallariKur();
            onizlemeyiKur();
        },
        QStringLiteral("kafe-toplu-fiyat-yuvarla"));
    s->addWidget(new KfAlan({.baslik = QStringLiteral("Yuvarla"), .alan = adimHaplari}), 1, Qt::AlignTop);
    kurallar_->addWidget(satir);
}

// Draws the table and also settles the primary button's label and state, so it must run after any
// change to the rule, value or step.
void TopluFiyatIcerigi::onizlemeyiKur() {
    bosalt(onizleme_);
    const std::optional<QList<KafeFiyatOnizleme>> liste = onizlemeler();
    auto *kutu = new QWidget;
    kutu->setObjectName(QStringLiteral("kafe-toplu-fiyat-onizleme"));
    auto *k = dpxDikeyDuzen(kutu, 6, {12, 10, 12, 10});
    // Each row is a layout of its own; the fixed widths of 100, 16 and 100 are what line the
    // columns up. The heading row passes false and keeps an empty arrow cell.
    const auto satirEkle = [k](QWidget *ad, QWidget *simdi, QWidget *yeni, bool ok) {
        auto *r = new QHBoxLayout;
        r->setSpacing(8);
        r->addWidget(ad, 1);
        simdi->setFixedWidth(100);
        r->addWidget(simdi);
        auto *okAlani = new QLabel(ok ? QStringLiteral("→") : QString());
        okAlani->setFixedWidth(16);
        okAlani->setAlignment(Qt::AlignCenter);
        r->addWidget(okAlani);
        yeni->setFixedWidth(100);
        r->addWidget(yeni);
        k->addLayout(r);
    };
    const QFont baslikYazisi = dpxYazi(11, QFont::Bold);
    const auto baslik = [&](const QString &m, Qt::Alignment hiza) {
        auto *y = new KfYazi(m, baslikYazisi, kfRenk(KfPalet::silik));
        y->hizaAyarla(hiza | Qt::AlignVCenter);
        return y;
    };
    satirEkle(baslik(QStringLiteral("ÜRÜN"), Qt::AlignLeft), baslik(QStringLiteral("ŞİMDİ"), Qt::AlignRight),
              baslik(QStringLiteral("YENİ"), Qt::AlignRight), false);
    int uygulanan = 0;
    if (!liste) {
        k->addWidget(
            kfEtiket(QStringLiteral("Sıfırdan büyük bir değer girin."), dpxYazi(13), KfPalet::soluk));
    } else {
        const QFont yazi = dpxYazi(13);
        for (qsizetype i = 0; i < liste->size(); ++i) {
            const KafeFiyatOnizleme &o = liste->at(i);
            // Counted before the row limit below, so the button's number covers the products that
            // are not drawn. With 9 products of which 8 apply, six rows appear, then "… ve 3 ürün
            // daha", and the button says 8.
            if (!o.neden)
                ++uygulanan;
            if (i >= 6)
                continue;
            auto *ad = new KfYazi(o.urun.ad, yazi, kfRenk(o.neden ? KfPalet::silik : KfPalet::murekkep));
            auto *simdi =
                new KfYazi(ksSayi(o.urun.fiyat) + QStringLiteral(" ₺"), yazi, kfRenk(KfPalet::soluk));
            simdi->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
            KfYazi *yeni = nullptr;
            // The row shows just that the product is skipped; its reason is in the tooltip and in
            // the summary under the table.
            if (o.neden) {
                yeni = new KfYazi(QStringLiteral("Atlanır"), dpxYazi(13, QFont::Bold), kfRenk(kfTonUyari.on));
                yeni->setToolTip(*o.neden);
            } else {
                yeni = new KfYazi(ksSayi(o.yeniFiyat) + QStringLiteral(" ₺"), dpxYazi(13, QFont::Bold),
                                  kfRenk(KfPalet::marka));
            }
            yeni->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
            yeni->setObjectName(QStringLiteral("kafe-toplu-fiyat-yeni-%1").arg(o.urun.id));
            satirEkle(ad, simdi, yeni, true);
        }
        if (liste->size() > 6)
            k->addWidget(kfEtiket(QStringLiteral("… ve %1 ürün daha").arg(liste->size() - 6), dpxYazi(12),
                                  KfPalet::soluk));
    }
    onizleme_->addWidget(new KfKart({.govde = kutu, .dolguBosluk = {0, 0, 0, 0}}));
    // The summary is made from the full list, so it includes skipped products beyond the sixth
    // row.
    if (liste) {
        const QString ozet = kafeAtlananOzeti(*liste);
        if (!ozet.isEmpty()) {
            QLabel *l = kfEtiket(ozet, dpxYazi(12, QFont::DemiBold), kfTonUyari.on);
            l->setObjectName(QStringLiteral("kafe-toplu-fiyat-atlanan"));
            onizleme_->addWidget(l);
        }
    }
    birincilEtiket_ =
        uygulanan > 0 ? QStringLiteral("%1 ürüne uygula").arg(uygulanan) : QStringLiteral("Uygula");
    // Label and flag are set before the signal because the connected slot reads both at once.
    uygulanabilir_ = uygulanan > 0;
    Q_EMIT birincilDegisti();
}

// These three values repeat the member defaults in the class; changing a default means changing it
// here too. The amount is compared as text, so "10,0" counts as a change.
bool TopluFiyatIcerigi::kirli() const {
    return kural_ != KafeFiyatKurali::yuzdeArtir || yuvarla_ != 1 || deger_ != QStringLiteral("10");
}

// Does nothing, and leaves the window open, when the amount is unusable or no product takes the
// price. Skipped products are left out of the result; if an id occurred twice, the later entry
// would win.
void TopluFiyatIcerigi::uygula() {
    const std::optional<QList<KafeFiyatOnizleme>> liste = onizlemeler();
    if (!liste)
        return;
    QHash<qint64, double> fiyatlar;
    for (const KafeFiyatOnizleme &o : *liste)
        if (!o.neden)
            fiyatlar.insert(o.urun.id, o.yeniFiyat);
    if (fiyatlar.isEmpty())
        return;
    // The reader must ask the QVariant for exactly this hash type, as a type without a conversion
    // yields an empty hash.
    kapat(QVariant::fromValue(fiyatlar));
}

} // namespace kafe

QCoro::Task<std::optional<Json>> kafeKategoriPenceresiAc(QWidget *baglam,
                                                         std::optional<KafeKategori> kategori) {
    // Read before kategori is moved into the content.
    const bool yeni = !kategori;
    auto *icerik = new kafe::KategoriIcerigi(std::move(kategori));
    // The window's callbacks may be called after the content is gone; the QPointer is then null
    // and they do nothing.
    const QPointer<kafe::KategoriIcerigi> i(icerik);
    DpxFormPenceresi *pencere = kafe::duzenleyiciPenceresi(
        icerik,
        {.baslik = yeni ? QStringLiteral("Yeni kategori") : QStringLiteral("Kategoriyi düzenle"),
         .anahtar = QStringLiteral("kafe-kategori")},
        [i] {
            if (i)
                i->kaydet();
        },
        [i] { return i && i->kirli(); });
    // Suspends here until the window is finished, and continues with the value given to kapat().
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    if (!sonuc.isValid())
        co_return std::nullopt;
    // With exceptions switched off, text that fails to parse gives a discarded value and no throw.
    co_return Json::parse(sonuc.toString().toStdString(), nullptr, false);
}

QCoro::Task<std::optional<QHash<qint64, double>>> kafeTopluFiyatAc(QWidget *baglam, QList<KafeUrun> urunler) {
    // Taken before the move, as the heading needs the count afterwards.
    const qsizetype adet = urunler.size();
    auto *icerik = new kafe::TopluFiyatIcerigi(std::move(urunler));
    const QPointer<kafe::TopluFiyatIcerigi> i(icerik);
    DpxFormPenceresi *pencere = kafe::duzenleyiciPenceresi(
        icerik,
        {.baslik = QStringLiteral("Toplu fiyat güncelle"),
         .altBaslik =
             QStringLiteral("%1 ürünün liste fiyatı (KDV dahil). İndirimli fiyatlar değişmez.").arg(adet),
         .anahtar = QStringLiteral("kafe-toplu-fiyat"),
         .genislik = 680,
         .birincil = icerik->birincilEtiket()},
        [i] {
            if (i)
                i->uygula();
        },
        [i] { return i && i->kirli(); });
    pencere->birincilDugme()->setObjectName(QStringLiteral("kafe-toplu-fiyat-uygula"));
    // The primary names how many products take the price, and does nothing while none does.
    const QPointer<DpxFormPenceresi> p(pencere);
    // Brings the button in line with the content: label, action and enabled state. The action
    // stays an empty function while no product takes the price.
    const auto birincil = [p, i] {
        if (!p || !i)
            return;
        std::function<void()> eylem;
        if (i->uygulanabilir())
            eylem = [i] {
                if (i)
                    i->uygula();
            };
        p->birincilAyarla(i->birincilEtiket(), eylem);
        p->birincilDugme()->setEnabled(i->uygulanabilir());
    };
    // Covers the state set during construction; the connection below handles later changes and
    // ends when either the content or the window is destroyed.
    birincil();
    QObject::connect(icerik, &kafe::TopluFiyatIcerigi::birincilDegisti, pencere, birincil);
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.value<QHash<qint64, double>>();
}

} // namespace tarvix

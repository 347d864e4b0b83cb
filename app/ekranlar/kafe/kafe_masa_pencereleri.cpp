/*
 * Builds the input forms for one table and for a batch, checks what was typed, and opens them as
 * dialogs that a coroutine awaits. Typing in a number field refreshes the pills and, in the batch
 * form, the preview. Saving runs kaydet; if it passes, the values leave as a QVariantList, which
 * the opening function unpacks by position into the input struct. The footer buttons are made
 * without a parent for the dialog frame to take, and the forms track them so that those left
 * without a parent are deleted with the form.
 */
#include "app/ekranlar/kafe/kafe_masa_pencereleri.h"

#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tarvix {

namespace {

KfYazi *hataYazisi(QWidget *ust) {
    auto *y = new KfYazi({}, dpxYazi(12.5, QFont::DemiBold), kfRenk(kfTonTehlike.on), ust);
    y->setObjectName(QStringLiteral("kafe-masa-hata"));
    // Hidden until there is a message, so that it takes no room in the form's layout.
    y->setVisible(false);
    return y;
}

// Pills that write their number into the field and show selected while the field holds it.
QList<KfHap *> sayiHaplari(const QList<int> &sayilar, KfGirdi *alan, QHBoxLayout *dizi) {
    QList<KfHap *> haplar;
    for (int n : sayilar) {
        // The pill's action holds the bare field pointer, so the field must live as long as its
        // pills can be pressed.
        auto *h = new KfHap({.etiket = QString::number(n),
                             .eylem = [alan, n] { alan->metinAyarla(QString::number(n)); },
                             .yukseklik = 36});
        dizi->addWidget(h);
        haplar << h;
    }
    return haplar;
}

void haplariSec(const QList<KfHap *> &haplar, const QString &metin) {
    // Pills are matched by number, not by raw text: " 04" reads as 4 and selects the pill "4".
    // Text that is no whole number clears them all.
    const std::optional<qint64> n = kafeTamSayi(metin);
    for (KfHap *h : haplar)
        h->seciliAyarla(n && h->ayar().etiket == QString::number(*n));
}

KfGirdi *sayiAlani(const QString &anahtar, const QString &metin, std::function<void()> degisti,
                   std::function<void()> gonder = {}) {
    auto *g = new KfGirdi({.metin = metin,
                           .sayisal = true,
                           .gonder = std::move(gonder),
                           .degisti = [degisti](const QString &) { degisti(); },
                           .hiza = Qt::AlignCenter});
    g->setObjectName(anahtar);
    g->setFixedWidth(84);
    return g;
}

void hataGoster(KfYazi *yazi, QString &hata, const QString &metin) {
    // The message is kept beside the label so that hata() can return it. An empty message hides
    // the label.
    hata = metin;
    yazi->metinAyarla(metin);
    yazi->setVisible(!metin.isEmpty());
}

} // namespace

std::optional<qint64> kafeTamSayi(const QString &metin) {
    // The pattern admits only the digits 0 to 9 after an optional sign, and the conversion then
    // catches overflow. " 12 " gives 12 and "007" gives 7, while "1.5", an empty text and
    // "99999999999999999999" give none.
    static const QRegularExpression kalip(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = metin.trimmed();
    if (!kalip.match(t).hasMatch())
        return std::nullopt;
    bool tamam = false;
    const qint64 n = t.toLongLong(&tamam);
    return tamam ? std::optional(n) : std::nullopt;
}

QList<QPointer<QWidget>> kafeDugmeIzleri(const QList<QWidget *> &dugmeler) {
    // A QPointer turns null when its button is destroyed elsewhere, so the later cleanup cannot
    // touch a button that is already gone.
    QList<QPointer<QWidget>> l;
    for (QWidget *d : dugmeler)
        l << QPointer<QWidget>(d);
    return l;
}

void kafeSahipsizleriSil(const QList<QPointer<QWidget>> &dugmeler) {
    // A button with a parent is deleted by that parent, so only living ones without a parent are
    // deleted here. Dropping the parent check would take buttons out of a frame that still shows
    // them.
    for (const QPointer<QWidget> &d : dugmeler)
        if (d && !d->parent())
            delete d.data();
}

namespace kafe {

MasaPenceresi::~MasaPenceresi() {
    kafeSahipsizleriSil(izler_);
}

MasaPenceresi::MasaPenceresi(std::optional<KafeMasa> masa, qint64 sonrakiNo, QWidget *ust) : QWidget(ust) {
    auto *dizi = dpxDikeyDuzen(this, 10);
    // An existing table opens with its own name. A new one is offered the next number, so
    // sonrakiNo 7 gives "Masa 7".
    ad_ = new KfGirdi({.metin = masa ? masa->ad : QStringLiteral("Masa ") + QString::number(sonrakiNo),
                       .otomatikOdak = true,
                       .gonder = [this] {
                           kaydetVeKapat();
                       }});
    ad_->setObjectName(QStringLiteral("kafe-masa-ad"));
    kod_ = new KfGirdi({.metin = masa ? masa->kod : QString(), .ipucu = QStringLiteral("Ör. B5")});
    kod_->setObjectName(QStringLiteral("kafe-masa-kod"));
    auto *satir = new QHBoxLayout;
    satir->setSpacing(12);
    satir->addWidget(new KfAlan({.baslik = QStringLiteral("Ad"), .alan = ad_, .zorunlu = true}), 3);
    satir->addWidget(new KfAlan({.baslik = QStringLiteral("Kod"), .alan = kod_}), 2);
    dizi->addLayout(satir);
    dizi->addWidget(
        new KfYazi(QStringLiteral("Kod isteğe bağlı; firma genelinde tekil (QR ve raporlarda kısa ad)."),
                   dpxYazi(12), kfRenk(KfPalet::silik)));
    // A new table, or one whose stored capacity is below 1, opens with 4. The first callback runs
    // on each change and reselects the pills; the second one saves.
    kapasite_ = sayiAlani(
        QStringLiteral("kafe-masa-kapasite"),
        QString::number(masa && masa->kapasite >= 1 ? masa->kapasite : 4), [this] { haplariYenile(); },
        [this] { kaydetVeKapat(); });
    auto *kapasiteKutusu = new QWidget;
    auto *haplar = dpxYatayDuzen(kapasiteKutusu, 6);
    haplar_ = sayiHaplari({2, 4, 6, 8, 10}, kapasite_, haplar);
    haplar->addWidget(kapasite_);
    haplar->addStretch(1);
    dizi->addWidget(new KfAlan({.baslik = QStringLiteral("Kapasite (kişi)"), .alan = kapasiteKutusu}));
    hataYazisi_ = hataYazisi(this);
    dizi->addWidget(hataYazisi_);
    // Selects the pill for the opening capacity. It needs both the field and haplar_, so it comes
    // after the two are set.
    haplariYenile();
    dugmeler_ << new KfDugme({.etiket = QStringLiteral("Vazgeç"),
                              .eylem = [this] { formKutusuKapatIste(this); },
                              .tur = KfDugmeTuru::ikincil})
              << new KfDugme({.etiket = QStringLiteral("Kaydet"), .eylem = [this] {
                                  kaydetVeKapat();
                              }});
    // Taken once both buttons are in the list; a button added after this would not be tracked for
    // cleanup.
    izler_ = kafeDugmeIzleri(dugmeler_);
}

void MasaPenceresi::haplariYenile() {
    haplariSec(haplar_, kapasite_->metin());
}

std::optional<KafeMasaGirdisi> MasaPenceresi::kaydet() {
    // Text that is no whole number becomes 0 and so fails the range check below, which spares it a
    // message of its own.
    const qint64 kapasite = kafeTamSayi(kapasite_->metin()).value_or(0);
    // The name is checked before the capacity, so when both are wrong only the name's message
    // shows. A name of spaces alone counts as empty.
    if (ad_->metin().trimmed().isEmpty()) {
        hataGoster(hataYazisi_, hata_, QStringLiteral("Masa adı zorunlu."));
        return std::nullopt;
    }
    if (kapasite < 1 || kapasite > 200) {
        hataGoster(hataYazisi_, hata_, QStringLiteral("Kapasite 1-200 kişi olmalı."));
        return std::nullopt;
    }
    return KafeMasaGirdisi{ad_->metin().trimmed(), kod_->metin().trimmed(), kapasite};
}

void MasaPenceresi::kaydetVeKapat() {
    if (const auto g = kaydet())
        sonucla(this, QVariantList{g->ad, g->kod, g->kapasite});
}

} // namespace kafe

KafeTopluMasaPenceresi::~KafeTopluMasaPenceresi() {
    kafeSahipsizleriSil(izler_);
}

KafeTopluMasaPenceresi::KafeTopluMasaPenceresi(qint64 baslangic, QString salonAdi,
                                               std::function<qint64(QString)> sonrakiNo, QWidget *ust)
    : QWidget(ust), sonrakiNo_(std::move(sonrakiNo)) {
    auto *dizi = dpxDikeyDuzen(this, 10);
    // Puts a number field behind its pills in one row. The pills also go into the list passed by
    // reference, where yenile() finds them later.
    const auto haplisatir = [](const QList<int> &sayilar, KfGirdi *alan, QList<KfHap *> &haplar) {
        auto *kutu = new QWidget;
        auto *d = dpxYatayDuzen(kutu, 6);
        haplar = sayiHaplari(sayilar, alan, d);
        d->addWidget(alan);
        d->addStretch(1);
        return kutu;
    };
    // The change callbacks are wired while the form is still being built, but yenile() reads all
    // four fields and the summary label. The badge box starts as null and is created after all of
    // these, so testing it holds back a refresh until they exist. A new widget that yenile() uses
    // must be created before the box as well.
    const auto yenileIslevi = [this] {
        if (rozetKutusu_)
            yenile();
    };
    adet_ = sayiAlani(QStringLiteral("kafe-toplu-adet"), QStringLiteral("10"), yenileIslevi);
    dizi->addWidget(new KfAlan(
        {.baslik = QStringLiteral("Adet"), .alan = haplisatir({4, 6, 8, 10, 12, 20}, adet_, adetHaplari_)}));

    onek_ = new KfGirdi({.metin = QStringLiteral("Masa"), .degisti = [yenileIslevi](const QString &) {
                             yenileIslevi();
                         }});
    onek_->setObjectName(QStringLiteral("kafe-toplu-onek"));
    baslangic_ = new KfGirdi(
        {.metin = QString::number(baslangic), .sayisal = true, .degisti = [yenileIslevi](const QString &) {
             yenileIslevi();
         }});
    baslangic_->setObjectName(QStringLiteral("kafe-toplu-baslangic"));
    auto *onekKutusu = new QWidget;
    auto *onekDizi = dpxYatayDuzen(onekKutusu, 6);
    onekDizi->addWidget(onek_, 1);
    QStringList onekler{QStringLiteral("Masa")};
    // The hall's name is offered as a second prefix when it has 1 to 14 characters and differs
    // from "Masa", which would otherwise appear twice.
    if (salonAdi.size() >= 1 && salonAdi.size() <= 14 && salonAdi != u"Masa")
        onekler << salonAdi;
    for (const QString &o : onekler) {
        auto *h = new KfHap({.etiket = o,
                             .eylem =
                                 [this, o] {
                                     onek_->metinAyarla(o);
                                     // Choosing a prefix also asks for the next free start number
                                     // under it, as numbering depends on the prefix. A prefix
                                     // typed by hand leaves the start number alone. The function
                                     // may be empty, and calling an empty std::function would
                                     // throw.
                                     if (sonrakiNo_)
                                         baslangic_->metinAyarla(QString::number(sonrakiNo_(o)));
                                 },
                             .yukseklik = 36});
        onekDizi->addWidget(h);
        onekHaplari_ << h;
    }
    auto *satir = new QHBoxLayout;
    satir->setSpacing(12);
    satir->addWidget(new KfAlan({.baslik = QStringLiteral("Ad öneki"), .alan = onekKutusu}), 3);
    satir->addWidget(new KfAlan({.baslik = QStringLiteral("Başlangıç no"), .alan = baslangic_}), 2);
    dizi->addLayout(satir);

    kapasite_ = sayiAlani(QStringLiteral("kafe-toplu-kapasite"), QStringLiteral("4"), yenileIslevi);
    dizi->addWidget(new KfAlan({.baslik = QStringLiteral("Kapasite (her masa)"),
                                .alan = haplisatir({2, 4, 6, 8, 10}, kapasite_, kapasiteHaplari_)}));

    auto *onizleme = new QWidget;
    onizleme->setObjectName(QStringLiteral("kafe-toplu-onizleme"));
    auto *od = dpxDikeyDuzen(onizleme, 8, {12, 10, 12, 10});
    ozetYazisi_ = new KfYazi({}, dpxYazi(13, QFont::DemiBold), kfRenk(KfPalet::murekkep));
    od->addWidget(ozetYazisi_);
    rozetKutusu_ = new QWidget;
    // The layout installs itself on the box given as its parent; yenile() reaches it through
    // layout(), so no pointer is kept.
    new SarmaliDuzen(6, 6, false, rozetKutusu_);
    od->addWidget(rozetKutusu_);
    od->addWidget(new KfYazi(
        QStringLiteral("Masalar kodsuz eklenir (kod firma genelinde tekil); gerekirse tek tek verin."),
        dpxYazi(12), kfRenk(KfPalet::silik)));
    dizi->addWidget(onizleme);
    hataYazisi_ = hataYazisi(this);
    dizi->addWidget(hataYazisi_);
    // Fills the preview and selects the pills for the opening values, since the guarded callbacks
    // did nothing until the box existed.
    yenile();
    auto *ekle = new KfDugme({.etiket = QStringLiteral("Ekle"), .eylem = [this] {
                                  kaydetVeKapat();
                              }});
    ekle->setObjectName(QStringLiteral("kafe-toplu-ekle"));
    dugmeler_ << new KfDugme({.etiket = QStringLiteral("Vazgeç"),
                              .eylem = [this] { formKutusuKapatIste(this); },
                              .tur = KfDugmeTuru::ikincil})
              << ekle;
    izler_ = kafeDugmeIzleri(dugmeler_);
}

QString KafeTopluMasaPenceresi::ozet() const {
    const qint64 adet = kafeTamSayi(adet_->metin()).value_or(0);
    // The same limits as in kaydet(), so the preview does not promise a batch that saving would
    // refuse. With 10 tables of 4 the line reads "Eklenecek 10 masa · toplam 40 kişi".
    if (adet < 1 || adet > 50)
        return QStringLiteral("Adet 1–50 olmalı");
    const qint64 kapasite = kafeTamSayi(kapasite_->metin()).value_or(0);
    return QStringLiteral("Eklenecek %1 masa · toplam %2 kişi").arg(adet).arg(adet * kapasite);
}

QStringList KafeTopluMasaPenceresi::rozetler() const {
    const qint64 adet = kafeTamSayi(adet_->metin()).value_or(0);
    if (adet < 1 || adet > 50)
        return {};
    const qint64 girilen = kafeTamSayi(baslangic_->metin()).value_or(0);
    // A start that is missing, unreadable or below 1 previews from 1, as kaydet() also does.
    const qint64 bas = girilen >= 1 ? girilen : 1;
    const QString onek =
        onek_->metin().trimmed().isEmpty() ? QStringLiteral("Masa") : onek_->metin().trimmed();
    QStringList l;
    // At most 8 names are listed and the rest are summed up in one last entry. With a count of 10,
    // start 5 and prefix "Masa" the list is "Masa 5" to "Masa 12", then "… 2 masa daha". The
    // explicit template type is needed because adet and 8 have different types.
    for (qint64 i = 0; i < std::min<qint64>(adet, 8); ++i)
        l << onek + QLatin1Char(' ') + QString::number(bas + i);
    if (adet > 8)
        l << QStringLiteral("… %1 masa daha").arg(adet - 8);
    return l;
}

// Rebuilds all that depends on the fields: selected pills, summary and badges. It only reads the
// fields, so it can be called from their change callbacks.
void KafeTopluMasaPenceresi::yenile() {
    haplariSec(adetHaplari_, adet_->metin());
    haplariSec(kapasiteHaplari_, kapasite_->metin());
    for (KfHap *h : onekHaplari_)
        h->seciliAyarla(onek_->metin().trimmed() == h->ayar().etiket);
    ozetYazisi_->metinAyarla(ozet());
    // The old badges are deleted first, or each change would add a new set behind them. Deleting a
    // widget also takes it out of its layout, and findChildren returns a separate list, so the
    // loop is not disturbed.
    qDeleteAll(rozetKutusu_->findChildren<KfRozet *>(Qt::FindDirectChildrenOnly));
    const QStringList adlar = rozetler();
    for (qsizetype i = 0; i < adlar.size(); ++i) {
        // rozetler() gives at most 8 names, at indexes 0 to 7, so index 8 can only be the "more"
        // entry, which gets the brand tone. This number must change together with the limit there.
        const bool fazla = i == 8;
        auto *r = new KfRozet({.metin = adlar.at(i), .ton = fazla ? kfTonMarka : kfTonNotr}, rozetKutusu_);
        rozetKutusu_->layout()->addWidget(r);
    }
}

void KafeTopluMasaPenceresi::kaydetVeKapat() {
    if (const auto g = kaydet())
        kafe::sonucla(this, QVariantList{g->adet, g->onek, g->baslangic, g->kapasite});
}

std::optional<KafeTopluMasaGirdisi> KafeTopluMasaPenceresi::kaydet() {
    // Unreadable text is treated differently by field: the count becomes 0 and is refused below,
    // while the start falls back to 1 and the capacity to 4.
    const qint64 adet = kafeTamSayi(adet_->metin()).value_or(0);
    const qint64 bas = kafeTamSayi(baslangic_->metin()).value_or(1);
    const qint64 kapasite = kafeTamSayi(kapasite_->metin()).value_or(4);
    if (adet < 1 || adet > 50) {
        hataGoster(hataYazisi_, hata_, QStringLiteral("Tek seferde 1–50 masa eklenebilir."));
        return std::nullopt;
    }
    if (kapasite < 1 || kapasite > 200) {
        hataGoster(hataYazisi_, hata_, QStringLiteral("Kapasite 1-200 kişi olmalı."));
        return std::nullopt;
    }
    // A start below 1 is raised to 1 rather than refused, so 0 or -3 begins the batch at 1.
    return KafeTopluMasaGirdisi{int(adet), onek_->metin().trimmed(), int(bas >= 1 ? bas : 1), int(kapasite)};
}

namespace {

// The table windows as editors: the input against what they opened with, the primary and
// Ctrl+S as their save.
template <class Govde> DpxFormPenceresi *kafeMasaFormu(Govde *govde, kafe::DuzenleyiciAyari ayar) {
    // The callbacks below are handed to the frame, so they hold the form weakly: once it is gone,
    // saving does nothing and the form counts as unchanged.
    const QPointer<Govde> g(govde);
    // Taken before the user can type, this is the state that later input is compared with. Text
    // changed and then typed back to its first value therefore counts as unchanged.
    const QStringList ilk = formAlanDegerleri(govde);
    return kafe::duzenleyiciPenceresi(
        govde, std::move(ayar),
        [g] {
            if (g)
                g->kaydetVeKapat();
        },
        [g, ilk] { return g && formAlanDegerleri(g) != ilk; });
}

} // namespace

QCoro::Task<std::optional<KafeMasaGirdisi>> kafeMasaPenceresiAc(QWidget *baglam, std::optional<KafeMasa> masa,
                                                                qint64 sonrakiNo, QString salonAdi) {
    auto *icerik = new kafe::MasaPenceresi(masa, sonrakiNo);
    DpxFormPenceresi *pencere = kafeMasaFormu(
        icerik, {.baslik = masa ? QStringLiteral("Masayı düzenle") : QStringLiteral("Yeni masa"),
                 .altBaslik = salonAdi,
                 .anahtar = QStringLiteral("kafe-masa")});
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    const QVariantList l = sonuc.toList();
    // Only a saved form closes with three values. Any other result, such as an empty one, turns
    // into a list of another length and gives none.
    if (l.size() != 3)
        co_return std::nullopt;
    co_return KafeMasaGirdisi{l.at(0).toString(), l.at(1).toString(), l.at(2).toLongLong()};
}

QCoro::Task<std::optional<KafeTopluMasaGirdisi>>
kafeTopluMasaPenceresiAc(QWidget *baglam, qint64 baslangic, QString salonAdi,
                         std::function<qint64(QString)> sonrakiNo) {
    // The hall's name is copied, not moved, because the subtitle below still reads it; sonrakiNo
    // is not used again and can be moved.
    auto *icerik = new KafeTopluMasaPenceresi(baslangic, salonAdi, std::move(sonrakiNo));
    DpxFormPenceresi *pencere = kafeMasaFormu(
        icerik,
        {.baslik = QStringLiteral("Toplu masa ekle"),
         .altBaslik =
             salonAdi.isEmpty() ? QString() : salonAdi + QStringLiteral(" salonuna tek seferde (en çok 50)."),
         .anahtar = QStringLiteral("kafe-toplu-masa"),
         .genislik = 560,
         .birincil = QStringLiteral("Ekle")});
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    const QVariantList l = sonuc.toList();
    // Four values mean a saved batch, in the order kaydetVeKapat() packed them; any other length
    // gives none.
    if (l.size() != 4)
        co_return std::nullopt;
    co_return KafeTopluMasaGirdisi{l.at(0).toInt(), l.at(1).toString(), l.at(2).toInt(), l.at(3).toInt()};
}

} // namespace tarvix

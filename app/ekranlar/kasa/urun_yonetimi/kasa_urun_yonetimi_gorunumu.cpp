/*
 * Shows the till's product management and turns its clicks into calls on the controller. The
 * widgets are built once, then the manage right is applied; the controller is made when that right
 * first arrives, and until then the widgets' callbacks find a null denetleyici_ and do nothing.
 * After that control runs in a circle: a widget calls the controller, its degisti signal calls
 * ciz, and ciz sets tiles, chips, table and pager from the controller's page, query and selection.
 * Clicks inside the table take a detour through the event loop, because the redraw they cause
 * replaces the table's rows.
 */
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_pencereleri.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_parcalari.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

constexpr QRgb kKirmizi = Tema::Palet::kirmizi600;
constexpr QRgb kAmber = Tema::Palet::amber600;
constexpr QRgb kGriYildiz = Tema::Palet::gri400;
constexpr QRgb kAcikTuruncu = Tema::Palet::turuncu50;

// The table's least height: a header and about seven rows.
constexpr int kTabloEnAz = 420;

constexpr Ikon kKilit{0xF023};
constexpr Ikon kKutular{0xF468};
constexpr Ikon kYazarKasa{0xF788};
constexpr Ikon kAcikKutu{0xF49E};
constexpr Ikon kEtiket{0xF02B};
constexpr Ikon kUyari{0xF071};
constexpr Ikon kAnahtarAcik{0xF205};
constexpr Ikon kAnahtarKapali{0xF204};
constexpr Ikon kAyarlar{0xF1DE};
constexpr Ikon kSimsek{0xF0E7};
constexpr Ikon kDuzenle{0xF044};
// The star uses one glyph in two styles: filled for a favourite, outlined for the rest.
constexpr Ikon kYildiz{0xF005, IkonStili::Dolu};
constexpr Ikon kYildizCizgi{0xF005, IkonStili::Cizgi};

// One count tile. Its anahtar is a status key: a tap hands it to durumSec, so a tile filters the
// list just as the chip with the same key does.
struct KpiTanimi {
    const char *baslik;
    Ikon simge;
    DpxRenk::Ton ton;
    const char *anahtar;
};
// The order is tied to kpiSayisi, which picks the count by position: a tile moved or inserted here
// needs the same change there, or it shows another tile's number.
const KpiTanimi kKpiler[] = {
    {"Toplam", kKutular, DpxRenk::mavi, "tum"},
    {"Satışta", kYazarKasa, DpxRenk::yesil, "acik"},
    {"Açılabilir", kAcikKutu, DpxRenk::gri, "kapali"},
    {"Fiyatsız satışta", kEtiket, DpxRenk::amber, "fiyatsiz"},
    {"Düşük stok", kUyari, DpxRenk::kirmizi, "dusuk"},
};

// Maps a tile's position in kKpiler to its count: position 3, the products on sale without a
// price, reads fiyatsizAcik. Position 4 and any number outside the range fall to dusuk.
qint64 kpiSayisi(const KasaYonetimKpi &k, int sira) {
    switch (sira) {
    case 0:
        return k.toplam;
    case 1:
        return k.acik;
    case 2:
        return k.acilacak;
    case 3:
        return k.fiyatsizAcik;
    default:
        return k.dusuk;
    }
}

DpxYaziStili kucukGri() {
    DpxYaziStili s;
    s.boyut = 11.2;
    s.renk = QColor::fromRgba(P::gri500);
    return s;
}

DpxYaziStili agirlikli(int agirlik) {
    DpxYaziStili s;
    s.agirlik = agirlik;
    return s;
}

} // namespace

// The questions are set before kur(), which may make the controller at once and hands it sorular_
// as it is then; functions filled in later would not reach it.
KasaUrunYonetimiGorunumu::KasaUrunYonetimiGorunumu(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici) {
    sorular_ = kitSorulari();
    kur();
}

// The given set is taken whole: no function left empty in it is filled with a kit dialog.
KasaUrunYonetimiGorunumu::KasaUrunYonetimiGorunumu(Kapsayici &kapsayici, KasaUrunYonetimiSorulari sorular,
                                                   QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), sorular_(std::move(sorular)) {
    kur();
}

KasaUrunYonetimiGorunumu::~KasaUrunYonetimiGorunumu() = default;

// Each function captures this, both as the parent of the dialog it opens and for the container.
// The functions that open a dialog with an answer return its task, so the controller can wait for
// the outcome.
KasaUrunYonetimiSorulari KasaUrunYonetimiGorunumu::kitSorulari() {
    KasaUrunYonetimiSorulari s;
    s.onay = [this](KasaUrunYonetimiSorulari::Onay o) {
        DpxOnayAyari ayar;
        ayar.metin = o.metin;
        ayar.tehlike = o.tehlike;
        return dpxOnay(this, o.baslik, o.dugme, std::move(ayar));
    };
    s.uyari = [this](QString baslik, QString mesaj) {
        dpxHata(this, std::move(baslik), std::move(mesaj));
    };
    s.bildirim = [this](QString mesaj, QString alt, bool hata) {
        dpxBildirim(this, mesaj, DpxBildirimAyari{.alt = alt, .hata = hata});
    };
    s.duzenle = [this](KasaYonetimUrun urun, QString aciklama, bool sonraAc) {
        return ksUrunDuzenleAc(this, kapsayici_, std::move(urun), std::move(aciklama), sonraAc);
    };
    s.hizliUrun = [this] {
        // An unclear outcome reloads the list while the dialog stays open.
        return ksHizliUrunAc(this, kapsayici_, [ben = QPointer<KasaUrunYonetimiGorunumu>(this)] {
            // The dialog may call back when the view is gone or has no controller, so both are
            // checked before the reload.
            if (ben && ben->denetleyici())
                ben->denetleyici()->listeyiOku();
        });
    };
    s.hizliAyar = [this] {
        return ksHizliAyarAc(this, kapsayici_);
    };
    return s;
}

// Order matters here: the list's widgets must exist before yetkiUygula, whose call to ciz writes
// into them. The signal is connected before the rights are loaded so that a change is not missed,
// and the present value is applied by hand because the signal tells only of later changes.
void KasaUrunYonetimiGorunumu::kur() {
    yigin_ = new QStackedLayout(this);
    liste_ = listeKur();
    yigin_->addWidget(liste_);
    KasaYetkiNotifier &yetki = kasaYetkiProvider(kapsayici_);
    connect(&yetki, &KasaYetkiNotifier::degisti, this, &KasaUrunYonetimiGorunumu::yetkiUygula);
    kasaSunucuYetkiProvider(kapsayici_).yukle();
    yetkiUygula(yetki.deger());
}

// Runs at the start and at each change of the rights. When the right is lost the controller stays,
// hidden behind the refusal card, so a right given back finds the same list, query and selection
// instead of a new one.
void KasaUrunYonetimiGorunumu::yetkiUygula(const KasaYetki &yetki) {
    yetkili_ = yetki.yonetim;
    // The list, which reads its first page as it is made, is made once there is a right to see
    // it, not before.
    if (yetkili_ && !denetleyici_) {
        // The controller starts its first read while it is being made, before the signal below is
        // connected; the ciz() at the end of this method draws that starting state.
        denetleyici_ = new KasaUrunYonetimiDenetleyici(kasaIstemciProvider(kapsayici_), sorular_, this);
        connect(denetleyici_, &KasaUrunYonetimiDenetleyici::degisti, this, &KasaUrunYonetimiGorunumu::ciz);
    }
    ciz();
}

// A zero timer runs the work once control is back in the event loop. The work is dropped when the
// view has been destroyed by then, so the callbacks passed in may use this.
void KasaUrunYonetimiGorunumu::sonra(std::function<void()> is) {
    QPointer<KasaUrunYonetimiGorunumu> ben(this);
    QTimer::singleShot(0, this, [ben, is = std::move(is)] {
        if (ben)
            is();
    });
}

// Builds the list's widgets from top to bottom and leaves them without data; ciz fills them. It
// runs before any controller exists, so the callbacks look denetleyici_ up at the time of the
// click instead of capturing it.
QWidget *KasaUrunYonetimiGorunumu::listeKur() {
    // In a low window the tiles and the filter bar, wrapped onto several rows, would leave the
    // table a few rows: the page scrolls instead, the table keeping a height of its own, so the
    // upper part scrolls away and the table takes the view.
    auto *kaydirma = dpxDikeyKaydirma(this);
    kaydirma->setObjectName(QStringLiteral("ks-uy-kaydirma"));
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    kaydirma->viewport()->setAutoFillBackground(false);
    // Made without a parent: the scroll area takes ownership in setWidget at the end, when the
    // layout is already in place.
    auto *sayfa = new QWidget;
    sayfa->setAutoFillBackground(false);
    auto *dizi = dpxDikeyDuzen(sayfa, 12);

    kpiSatiri_ = new QWidget(sayfa);
    auto *kpiDuzen = new SarmaliDuzen(10, 10, false, kpiSatiri_);
    kpiDuzen->setContentsMargins(0, 0, 0, 0);
    for (const KpiTanimi &t : kKpiler) {
        // The keys are plain ASCII, while the titles hold Turkish letters and must be read as
        // UTF-8.
        const QString anahtar = QString::fromLatin1(t.anahtar);
        auto *kpi = new DpxKpi({.simge = t.simge,
                                .ton = t.ton,
                                .baslik = QString::fromUtf8(t.baslik),
                                .deger = QStringLiteral("0"),
                                .birim = QStringLiteral("ürün"),
                                .degerRengi = std::nullopt,
                                .dokun =
                                    [this, anahtar] {
                                        if (denetleyici_)
                                            denetleyici_->durumSec(anahtar);
                                    }},
                               kpiSatiri_);
        kpi->setFixedWidth(190);
        kpi->setObjectName(QStringLiteral("ks-uy-kpi-") + anahtar);
        kpiDuzen->addWidget(kpi);
        // Kept in the order of kKpiler, since ciz finds the count of a tile by its index.
        kpiler_.append(kpi);
    }
    // Hidden until a page has arrived, so the zeros set above are not taken for real counts.
    kpiSatiri_->hide();
    dizi->addWidget(kpiSatiri_);

    auto *suzgec = new QWidget(sayfa);
    auto *suzgecDuzen = new SarmaliDuzen(8, 8, false, suzgec);
    suzgecDuzen->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    suzgecDuzen->setContentsMargins(0, 0, 0, 0);
    ara_ = new DpxGirdi({.ipucu = QStringLiteral("Ürün adı, kod ya da barkod"),
                         .degisti =
                             [this](const QString &m) {
                                 if (denetleyici_)
                                     denetleyici_->aramaDegisti(m);
                             }},
                        suzgec);
    ara_->setObjectName(QStringLiteral("ks-uy-ara"));
    ara_->setFixedWidth(240);
    suzgecDuzen->addWidget(ara_);
    for (const KasaYonetimDurumu &d : ksYonetimDurumlari()) {
        auto *cip = new KasaSecimCipi(d.etiket, suzgec);
        cip->setObjectName(QStringLiteral("ks-uy-durum-") + d.anahtar);
        // A copy of the key for the click handler, which lives on after the loop's reference has
        // ended.
        const QString anahtar = d.anahtar;
        connect(cip, &QAbstractButton::clicked, this, [this, anahtar] {
            if (denetleyici_)
                denetleyici_->durumSec(anahtar);
        });
        cipler_.insert(d.anahtar, cip);
        suzgecDuzen->addWidget(cip);
    }
    // Made without a label: ciz writes it together with the number of selected products.
    topluAc_ = new DpxDugme({.simge = kAnahtarAcik,
                             .eylem =
                                 [this] {
                                     // The task is not awaited. A QCoro task starts at the call
                                     // and runs on after its handle is dropped; its outcome
                                     // reaches the user through the questions and the redraw.
                                     if (denetleyici_)
                                         denetleyici_->toplu(true);
                                 }},
                            suzgec);
    topluAc_->setObjectName(QStringLiteral("ks-uy-toplu-ac"));
    topluKapat_ = new DpxDugme({.etiket = QStringLiteral("Seçilileri kapat"),
                                .simge = kAnahtarKapali,
                                .eylem =
                                    [this] {
                                        if (denetleyici_)
                                            denetleyici_->toplu(false);
                                    }},
                               suzgec);
    topluKapat_->setObjectName(QStringLiteral("ks-uy-toplu-kapat"));
    suzgecDuzen->addWidget(topluAc_);
    suzgecDuzen->addWidget(topluKapat_);
    auto *hizliAyar = new DpxDugme({.etiket = QStringLiteral("Hızlı ürün ayarları"),
                                    .simge = kAyarlar,
                                    .eylem =
                                        [this] {
                                            if (denetleyici_)
                                                denetleyici_->hizliAyar();
                                        }},
                                   suzgec);
    suzgecDuzen->addWidget(hizliAyar);
    auto *hizli = new DpxDugme({.etiket = QStringLiteral("Hızlı ürün"),
                                .simge = kSimsek,
                                .birincil = true,
                                .eylem =
                                    [this] {
                                        if (denetleyici_)
                                            denetleyici_->hizliUrun();
                                    }},
                               suzgec);
    hizli->setObjectName(QStringLiteral("ks-uy-hizli"));
    suzgecDuzen->addWidget(hizli);
    dizi->addWidget(suzgec);

    cizgi_ = new KasaYuklemeCizgisi(sayfa);
    dizi->addWidget(cizgi_);

    hataYazisi_ = new QLabel(sayfa);
    hataYazisi_->setObjectName(QStringLiteral("ks-uy-hata"));
    hataYazisi_->setWordWrap(true);
    hataYazisi_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    hataYazisi_->setFont(dpxYazi(12.8));
    hataYazisi_->hide();
    dizi->addWidget(hataYazisi_);

    auto *tabloAlani = new QWidget(sayfa);
    // Three layers, one shown at a time: a blank one until the first page arrives, the notice for
    // a page without products, and the table.
    tabloYigini_ = new QStackedLayout(tabloAlani);
    bosluk_ = new QWidget(tabloAlani);
    bos_ = new DpxBos(kAcikKutu, QStringLiteral("Bu süzgeçle eşleşen ürün yok."), tabloAlani);
    // Eight columns in the order of the Sutun enum. tabloyuCiz appends its cells by the same
    // order, so a column added or moved here must change in all three places.
    tablo_ = new DpxTablo({DpxSutun::sabit({}, 44), DpxSutun::esnek(QStringLiteral("Ürün"), 3),
                           DpxSutun::sabit(QStringLiteral("Stok"), 110, true),
                           DpxSutun::sabit(QStringLiteral("Kasa fiyatı"), 140, true),
                           DpxSutun::sabit(QStringLiteral("KDV"), 60, true),
                           DpxSutun::sabit(QStringLiteral("Favori"), 60),
                           DpxSutun::sabit(QStringLiteral("Satışta"), 70), DpxSutun::sabit({}, 50)},
                          860, tabloAlani);
    tablo_->setObjectName(QStringLiteral("ks-uy-tablo"));
    tablo_->kendiKaydirirAyarla(true);
    tabloYigini_->addWidget(bosluk_);
    tabloYigini_->addWidget(bos_);
    tabloYigini_->addWidget(tablo_);
    tabloAlani->setMinimumHeight(kTabloEnAz);
    // The only stretching item of the page: spare height goes to the table, while the least height
    // set above holds in a low window.
    dizi->addWidget(tabloAlani, 1);

    sayfalayici_ = new DpxSayfalama({.etiketli = true, .kenar = QMargins()}, sayfa);
    sayfalayici_->sayimEtiketi()->setObjectName(QStringLiteral("ks-uy-sayfa"));
    sayfalayici_->onceki()->setObjectName(QStringLiteral("ks-uy-onceki"));
    sayfalayici_->sonraki()->setObjectName(QStringLiteral("ks-uy-sonraki"));
    sayfalayici_->hide();
    dizi->addWidget(sayfalayici_);
    kaydirma->setWidget(sayfa);
    return kaydirma;
}

// A null card takes the present one away, which is how ciz returns to the list.
void KasaUrunYonetimiGorunumu::kartKoy(QWidget *kart) {
    ksKartDegistir(yigin_, kart_, kart);
}

// Brings every widget in line with the controller's state and may run any number of times. The
// cases are tried in order: no right gives the refusal, a failure without a page gives the error
// card, and everything else gives the list.
void KasaUrunYonetimiGorunumu::ciz() {
    if (!yetkili_) {
        // The refusal card does not change, so it is built once and kept over repeated draws. The
        // check on kart_ covers a state that is already set but has no card yet.
        if (hal_ != Hal::yetkisiz || !kart_) {
            hal_ = Hal::yetkisiz;
            kartKoy(ksYetkisizKarti(
                kKilit, QStringLiteral("Kasa ürün yönetimi için yetki gerekir. Yöneticinizden izin isteyin."),
                this));
        }
        return;
    }
    // The controller exists here: yetkili_ is set only in yetkiUygula, which makes the controller
    // before it draws.
    const KasaUrunYonetimiDenetleyici &d = *denetleyici_;
    // Only a failure with nothing to show takes over the whole view. With a page at hand, say when
    // reading page 2 fails while page 1 is shown, the page stays and the message appears above the
    // table.
    if (d.sonHata() && !d.sayfa()) {
        hal_ = Hal::hataKarti;
        QPointer<KasaUrunYonetimiDenetleyici> den(denetleyici_);
        // Unlike the refusal, this card is built again at each draw, so it carries the latest
        // error.
        kartKoy(ksHataKarti(
            *d.sonHata(),
            [den] {
                if (den)
                    den->listeyiOku();
            },
            QStringLiteral("/kasa-satis/urun-yonetimi"), this));
        return;
    }
    // hal_ starts as liste, so the first draw of the list has no card to remove.
    if (hal_ != Hal::liste) {
        hal_ = Hal::liste;
        kartKoy(nullptr);
    }
    yigin_->setCurrentWidget(liste_);

    const std::optional<KasaYonetimSayfasi> &sayfa = d.sayfa();
    kpiSatiri_->setVisible(sayfa.has_value());
    if (sayfa)
        for (int i = 0; i < kpiler_.size(); ++i)
            kpiler_[i]->degerAyarla(QString::number(kpiSayisi(sayfa->kpi, i)), QStringLiteral("ürün"));
    // The query alone decides which chip is checked, also after a tap on a tile. setChecked does
    // not emit clicked, so this does not start another filter change.
    for (auto it = cipler_.begin(); it != cipler_.end(); ++it)
        it.value()->setChecked(it.key() == d.durum());
    const bool secimVar = !d.secim().isEmpty();
    // With three products selected the button reads "Seçilileri aç (3)".
    topluAc_->setEtiket(QStringLiteral("Seçilileri aç (") + QString::number(d.secim().size()) + u')');
    topluAc_->setVisible(secimVar);
    topluKapat_->setVisible(secimVar);
    cizgi_->yukleniyorAyarla(d.yukleniyor());
    hataYazisi_->setVisible(d.sonHata().has_value());
    hataYazisi_->setText(d.sonHata() ? d.sonHata()->mesaj() : QString());

    // No page and, after the check above, no error either: the first answer is still awaited, and
    // the blank layer avoids claiming that nothing matches.
    if (!sayfa) {
        tabloYigini_->setCurrentWidget(bosluk_);
    } else if (sayfa->urunler.isEmpty()) {
        tabloYigini_->setCurrentWidget(bos_);
    } else {
        tabloYigini_->setCurrentWidget(tablo_);
        tabloyuCiz();
    }

    // The size and the total are tested before the page count is asked for. A result that fits on
    // one page gets no pager.
    const bool sayfaliVar = sayfa && sayfa->sayfaBoyutu > 0 && sayfa->toplam > 0 && sayfa->sayfaSayisi() > 1;
    sayfalayici_->setVisible(sayfaliVar);
    if (sayfaliVar) {
        QPointer<KasaUrunYonetimiDenetleyici> den(denetleyici_);
        auto a = DpxSayfalama::Ayar::etiketliHesaptan(
            d.hesap(),
            [den](int n) {
                if (den)
                    den->sayfayaGit(n);
            },
            d.yukleniyor());
        // For 250 products, on page 2 of 3, this reads "250 ürün · Sayfa 2/3".
        a.sayim = QString::number(sayfa->toplam) + QStringLiteral(" ürün · Sayfa ") +
                  QString::number(sayfa->sayfa) + u'/' + QString::number(sayfa->sayfaSayisi());
        a.kenar = QMargins();
        sayfalayici_->ayarla(std::move(a));
    }
}

// Hands the table a function that builds one row on request, together with the row count and a
// closing row. ciz calls it only for a page that has products.
void KasaUrunYonetimiGorunumu::tabloyuCiz() {
    // The row function keeps its own copy of the list, so the rows it builds match the count given
    // to the table even if the controller has moved to another page. QList shares its data, so the
    // copy is cheap.
    const QList<KasaYonetimUrun> urunler = denetleyici_->sayfa()->urunler;
    QPointer<KasaUrunYonetimiDenetleyici> den(denetleyici_);
    const auto kurucu = [this, urunler, den](int satir) -> DpxSatir {
        const KasaYonetimUrun &u = urunler.at(satir);
        const qint64 id = u.stokKartId;
        // Selection and busy state are asked for when the row is built, not taken from the page;
        // without a controller both count as false.
        const bool secili = den && den->seciliMi(id);
        const bool mesgul = den && den->satirMesgul(id);
        DpxSatir h;
        h.reserve(8);

        DpxParca kutu = DpxParca::ozel(
            QSizeF(18, 18), [secili](QPainter &r, const QRectF &a) { ksOnayKutusuCiz(r, a, secili); });
        // The click asks for the opposite of what the row was drawn with: a ticked row sends
        // false.
        std::get<DpxParca::Ozel>(kutu.icerik).eylem = [this, id, secili] {
            sonra([this, id, secili] { denetleyici_->secimAyarla(id, !secili); });
        };
        h.append(DpxHucre::parca(std::move(kutu)));

        QStringList alt;
        // Empty parts are left out so that no separator stands alone: code "A1", no barcode and
        // sold by weight gives "A1 · Tartılı".
        for (const QString &s : {u.kod, u.barkod})
            if (!s.isEmpty())
                alt << s;
        if (u.tartilarakSatilir)
            alt << QStringLiteral("Tartılı");
        QList<DpxHucreSatiri> ad{{DpxParca::metin(u.ad, agirlikli(QFont::DemiBold))}};
        if (!alt.isEmpty())
            ad.append({DpxParca::metin(alt.join(QStringLiteral(" · ")), kucukGri())});
        h.append(DpxHucre::satirlar(std::move(ad)));

        DpxYaziStili stokStili;
        if (u.stokDusuk())
            stokStili.renk = QColor::fromRgba(kKirmizi);
        QList<DpxHucreSatiri> stok{{DpxParca::metin(ksMiktar(u.etkinStok()) + u' ' + u.birim, stokStili)}};
        if (u.satisStokMiktar)
            stok.append({DpxParca::metin(QStringLiteral("Depo: ") + ksMiktar(u.anaStok), kucukGri())});
        h.append(DpxHucre::satirlar(std::move(stok)));

        // The flag decides, not the value: a product marked as priced but without a value shows a
        // price of zero, and the pill appears only when the flag is off.
        if (u.fiyatTanimli)
            h.append(DpxHucre::metin(ksPara(u.kasaFiyati.value_or(0)), agirlikli(QFont::Bold)));
        else
            h.append(DpxHucre::pill({.metin = QStringLiteral("Fiyat yok"),
                                     .arka = QColor::fromRgba(kAcikTuruncu),
                                     .yazi = QColor::fromRgba(kAmber),
                                     .ikon = {}}));

        h.append(DpxHucre(u'%' + ksSayi(u.kdv(), 0)));

        const bool favori = u.isFavori;
        DpxParca yildiz = DpxParca::ozel(QSizeF(20, 20), [favori, mesgul](QPainter &r, const QRectF &a) {
            QColor renk = QColor::fromRgba(favori ? kAmber : kGriYildiz);
            // A running write dims the star, and below it gets no click action, so the mark cannot
            // be pressed again until the row is redrawn as free.
            if (mesgul)
                renk.setAlphaF(0.4);
            ikonCiz(r, a, favori ? kYildiz : kYildizCizgi, 14, renk);
        });
        auto &yildizOzel = std::get<DpxParca::Ozel>(yildiz.icerik);
        yildizOzel.ipucu = favori ? QStringLiteral("Favoriden çıkar") : QStringLiteral("Favoriye ekle");
        if (!mesgul)
            yildizOzel.eylem = [this, u] {
                // The whole product travels with the click, since the controller derives the new
                // mark from it.
                sonra([this, u] { denetleyici_->favori(u); });
            };
        h.append(DpxHucre::parca(std::move(yildiz)));

        const bool acik = u.satisaAcik;
        DpxParca anahtar = DpxParca::ozel(QSizeF(29, 16), [acik, mesgul](QPainter &r, const QRectF &a) {
            ksAnahtarCiz(r, a, acik, !mesgul);
        });
        if (!mesgul)
            std::get<DpxParca::Ozel>(anahtar.icerik).eylem = [this, u, acik] {
                // The wanted state is fixed when the row is built: a row drawn as on sale sends
                // false, even if the list has changed before the click is handled.
                sonra([this, u, acik] { denetleyici_->anahtar(u, !acik); });
            };
        h.append(DpxHucre::parca(std::move(anahtar)));

        DpxParca duzenle = DpxParca::ozel(QSizeF(22, 22), [](QPainter &r, const QRectF &a) {
            ikonCiz(r, a, kDuzenle, 13, QColor::fromRgba(P::gri500));
        });
        auto &duzenleOzel = std::get<DpxParca::Ozel>(duzenle.icerik);
        duzenleOzel.ipucu = QStringLiteral("Düzenle");
        // Set for busy rows too, unlike the star and the switch.
        duzenleOzel.eylem = [this, u] {
            sonra([this, u] { denetleyici_->duzenle(u); });
        };
        duzenleOzel.uzerindeCiz = [](QPainter &r, const QRectF &a) {
            ikonCiz(r, a, kDuzenle, 13, QColor::fromRgba(P::mavi600));
        };
        h.append(DpxHucre::parca(std::move(duzenle)));
        return h;
    };

    // The box under the rows reflects the whole page. Pressed when everything is ticked it sends
    // false, which clears the selection; with only some rows ticked it sends true and selects the
    // rest.
    const bool hepsi = denetleyici_->hepsiSecili();
    DpxParca hepsiKutu = DpxParca::ozel(
        QSizeF(18, 18), [hepsi](QPainter &r, const QRectF &a) { ksOnayKutusuCiz(r, a, hepsi); });
    std::get<DpxParca::Ozel>(hepsiKutu.icerik).eylem = [this, hepsi] {
        sonra([this, hepsi] { denetleyici_->hepsiniSec(!hepsi); });
    };
    DpxSatir alt{DpxHucre::parca(std::move(hepsiKutu)),
                 DpxHucre::metin(QStringLiteral("Bu sayfadaki ") + QString::number(urunler.size()) +
                                     QStringLiteral(" ürünü seç"),
                                 agirlikli(QFont::Normal))};
    // The count passed here bounds the index the row function receives, which it uses on the list
    // without a check of its own.
    tablo_->satirKurucuAyarla(int(urunler.size()), kurucu, std::move(alt));
}

} // namespace tarvix

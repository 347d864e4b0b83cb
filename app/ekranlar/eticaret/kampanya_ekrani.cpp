/*
 * Draws the campaigns screen from KampanyaDenetleyici's state and turns clicks into calls on it.
 * The controller's degisti signal leads to ciz(), which picks the waiting, error or content view
 * and has _kampanyalar(), _indirimler() or _kuponlar() refill the widgets the three tabs share:
 * the figures row, the empty notice and the table. Columns, rows and the table's height are
 * therefore set again on each fill, in that order. A stop or a coupon switch runs through the row
 * action, which calls back into kmpSatirGonder(); that awaits the controller and translates its
 * answer. Much of this runs after the function that set it up has returned, so callbacks hold
 * copies and QPointers instead of references.
 */
#include "app/ekranlar/eticaret/kampanya_ekrani.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/eticaret/et_sekmeler.h"
#include "app/ekranlar/eticaret/kampanya_denetleyici.h"
#include "app/ekranlar/eticaret/kupon_hizli.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/eticaret/site_siparis_yazma.h"
#include "app/ekranlar/ortak/bant_yeri.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/ekranlar/ortak/satir_eylemi_bildirimi.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/pencere_kisayolu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// Tooltip of a switch when the sign-in may not edit; it replaces the open or closed text in each
// of the three tables.
const QString kEtYetkiYok = QStringLiteral("E-ticaret düzenleme yetkiniz yok.");
// Pixels between two cards, across and down. Together with the least card width below it decides
// how many cards fit in a row.
constexpr int kKpiAraligi = 12;
constexpr int kKpiEnAz = 190;

QString para(double x) {
    return crPara(x);
}

QString tire() {
    return QStringLiteral("—");
}

// Begins with the ended look, so a state that matches none of the branches, an empty one included,
// becomes a grey "Bitti" pill.
DpxPill::Veri zamanPill(const QString &zaman) {
    DpxRenk ton = DpxRenk::gri;
    QString metin = QStringLiteral("Bitti");
    if (zaman == u"yayinda") {
        ton = DpxRenk::yesil;
        metin = QStringLiteral("Yayında");
    } else if (zaman == u"planli") {
        ton = DpxRenk::mavi;
        metin = QStringLiteral("Planlandı");
    } else if (zaman == u"durduruldu") {
        ton = DpxRenk::amber;
        metin = QStringLiteral("Durduruldu");
    }
    return {metin, ton.acik(), ton.koyu()};
}

} // namespace

// The time pill's text, for the detail and the tests.
QString kmpZamanMetni(const QString &zaman) {
    // Takes the text from the pill itself, so the two cannot come to say different things.
    return zamanPill(zaman).metin;
}

namespace {

// Grey small print for second lines; satir is the number of lines the text may take before it is
// cut.
DpxYaziStili gri(int satir = 1) {
    return {.boyut = 11.5, .renk = QColor::fromRgba(gri500), .enFazlaSatir = satir};
}

// The name cell: the name in bold (clickable), a badge beside it, a grey second line and a red
// error line of at most two lines.
DpxHucre adHucresi(const QString &ad, std::function<void()> eylem, const QString &rozet,
                   const QString &ikinci, const QString &hata) {
    // Lines are added only for texts that are not empty, so a row without a second line or an
    // error stays lower than one with both.
    QList<DpxHucreSatiri> satirlar;
    DpxHucreSatiri ilk{DpxParca::ad(ad, std::move(eylem), QFont::Bold)};
    if (!rozet.isEmpty()) {
        const DpxRenk t = DpxRenk::amber;
        ilk.append(DpxParca::pill({rozet, t.acik(), t.koyu()}));
    }
    // The append copies the line, so the badge has to be in it before this point.
    satirlar.append(ilk);
    if (!ikinci.isEmpty())
        satirlar.append({DpxParca::metin(ikinci, gri())});
    if (!hata.isEmpty())
        satirlar.append({DpxParca::metin(
            hata, {.boyut = 11.5, .renk = QColor::fromRgba(kirmizi600), .enFazlaSatir = 2})});
    return DpxHucre::satirlar(satirlar);
}

// Start on the first line, end on the second in grey behind an arrow.
DpxHucre sureHucresi(const QString &bas, const QString &bit) {
    return DpxHucre::satirlar({{DpxParca::metin(crTarihSaat(bas))},
                               {DpxParca::metin(QStringLiteral("→ ") + crTarihSaat(bit), gri())}});
}

// The switch drawn in its cell, or a small circle while its write runs.
DpxHucre anahtarHucresi(bool deger, bool etkin, bool mesgul, std::function<void()> eylem,
                        const QString &ipucu) {
    // The busy picture gets no action, so the cell cannot start a second write while one runs. It
    // has the switch's size, 34 by 18, so nothing in the row moves when one replaces the other.
    if (mesgul) {
        DpxParca p = DpxParca::ozel(QSizeF(34, 18), [](QPainter &r, const QRectF &a) {
            r.save();
            r.setRenderHint(QPainter::Antialiasing);
            r.setPen(QPen(QColor::fromRgba(mavi600), 2));
            const QRectF k(a.center().x() - 7, a.center().y() - 7, 14, 14);
            // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three
            // o'clock: the arc starts at twelve o'clock and runs 270 degrees, leaving the upper
            // right quarter open.
            r.drawArc(k, 90 * 16, 270 * 16);
            r.restore();
        });
        return DpxHucre::parca(p);
    }
    // The painter function is called when the cell is drawn, after this function has returned, so
    // both flags are captured by value.
    DpxParca p = DpxParca::ozel(QSizeF(34, 18), [deger, etkin](QPainter &r, const QRectF &a) {
        DpxAnahtar::ciz(r, a, deger, etkin, yesil600);
    });
    // A disabled switch gets no action but still gets its tooltip below, which is how the user
    // learns why it does not react.
    if (etkin)
        std::get<DpxParca::Ozel>(p.icerik).eylem = std::move(eylem);
    std::get<DpxParca::Ozel>(p.icerik).ipucu = ipucu;
    return DpxHucre::parca(p);
}

// The switch's column has no caption (so the table keeps it in view when it scrolls sideways):
// the switch says what it is.
QString acikIpucu(bool acik) {
    // Used for stops, which go one way: the closed text offers no click.
    return acik ? QStringLiteral("Açık · durdurmak için tıklayın") : QStringLiteral("Kapalı");
}

// Makes a plain text cell and sets no alignment itself.
DpxHucre sagda(const QString &m) {
    return DpxHucre(m);
}

QWidget *kpiKarti(const KmpKpiSatiri::Kart &k) {
    auto *w =
        new DpxKpi({.simge = Ikon{char32_t(k.simge)}, .baslik = k.baslik, .deger = k.deger, .not_ = k.not_});
    // setGeometry() does not go below a widget's minimum width, so the minimum is cleared to let
    // diz() give the card exactly its column.
    w->setMinimumWidth(0);
    return w;
}

// The campaign detail: label and value rows, the terms, the web panel's buttons.
class KmpDetay : public QWidget {
public:
    // Everything is read from k while the dialog is built and k is not kept, so the open dialog
    // does not follow a later reload.
    explicit KmpDetay(const KmpKampanya &k, QWidget *ust = nullptr) : QWidget(ust) {
        setObjectName(QStringLiteral("kmpDetay"));
        // A plain QWidget subclass does not paint a style sheet background without this attribute.
        // The sheet below selects by object name, so the child widgets do not take the background
        // and the round corners.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(
            QStringLiteral("#kmpDetay{background:%1;border-radius:16px;}").arg(Tema::stilRengi(beyaz)));
        setMaximumSize(600, 640);
        setMinimumWidth(420);
        auto *d = dpxDikeyDuzen(this, 10, {20, 16, 16, 16});
        auto *ust_ = new QHBoxLayout;
        auto *ad = ssEtiket(k.ad, 16, QFont::Bold, gri900);
        ad->setWordWrap(true);
        ust_->addWidget(ad, 1);
        ust_->addWidget(new DpxPill(zamanPill(k.zaman)));
        auto *kapat = new DpxKapatDugmesi({.ipucu = QStringLiteral("Kapat (Esc)")});
        connect(kapat, &QAbstractButton::clicked, this, [this] { dpxDiyalogKapat(this); });
        ust_->addWidget(kapat);
        d->addLayout(ust_);
        auto *kaydirma = dpxKaydirmaAlani();
        auto *govde = new QWidget;
        auto *g = dpxDikeyDuzen(govde);
        // Adds a row only when there is a value, so the calls below can pass optional fields
        // without checking them. The lambda captures the layout pointer by value.
        const auto satir = [g](const QString &etiket, const QString &deger) {
            if (!deger.isEmpty())
                g->addWidget(ssBilgi(etiket, deger));
        };
        satir(QStringLiteral("Tür"), k.turAd);
        satir(QStringLiteral("Kural"), k.kural);
        // The names follow the scope after a colon and the colon is left out with them, so an
        // empty name list does not leave a dangling ": ".
        satir(QStringLiteral("Kapsam"),
              k.kapsamYazi() + (k.kapsamAdlar.isEmpty() ? QString() : QStringLiteral(": ") + k.kapsamAdlar));
        satir(QStringLiteral("Kimler"), kmpHedefYazi(k.hedef));
        satir(QStringLiteral("Süre"),
              crTarihSaat(k.baslangic) + QStringLiteral(" → ") + crTarihSaat(k.bitis));
        satir(QStringLiteral("Rozet"), k.rozet);
        // Zero orders are put in words, and the money rows below are skipped with them, because an
        // average over no orders has no meaning.
        satir(QStringLiteral("Sipariş"),
              k.rapor.siparis < 1 ? QStringLiteral("Henüz sipariş yok") : kmpAdet(double(k.rapor.siparis)));
        if (k.rapor.siparis > 0) {
            satir(QStringLiteral("İndirim / ciro"),
                  para(k.rapor.indirim) + QStringLiteral(" / ") + para(k.rapor.ciro));
            satir(QStringLiteral("Sepet ortalaması"), para(k.rapor.sepetOrt));
        }
        if (k.siteDurum == u"hata")
            satir(QStringLiteral("Site"), QStringLiteral("Gönderilemedi: ") + k.siteHata);
        // The terms stand outside the label and value rows: they may run over several lines, so
        // they get a frame of their own and can be selected with the mouse for copying.
        if (!k.sart.isEmpty()) {
            g->addWidget(
                ssEtiket(QStringLiteral("Şart metni (sitede gösterilir)"), 12, QFont::DemiBold, gri600));
            auto *sart = ssEtiket(k.sart, 12, QFont::Normal, gri800);
            sart->setWordWrap(true);
            sart->setTextInteractionFlags(Qt::TextSelectableByMouse);
            sart->setStyleSheet(QStringLiteral("border:1px solid %1;border-radius:8px;padding:8px;")
                                    .arg(Tema::stilRengi(gri200)));
            g->addWidget(sart);
        }
        // Takes the spare height, so a short detail keeps its rows together at the top.
        g->addStretch();
        kaydirma->setWidget(govde);
        d->addWidget(kaydirma, 1);
        auto *alt = new QHBoxLayout;
        alt->addStretch();
        // The same page serves both buttons. For campaign 12 the path ends in "yeni?id=12", which
        // edits it, and the copy button adds "&kopya=1". The actions hold the string by value,
        // since they run after the constructor.
        const QString yol =
            QStringLiteral("/eticaret/site/kampanya/kampanyalar/yeni?id=") + QString::number(k.id);
        // Editing is offered only while the campaign is open. The copy button below has no such
        // condition, because a stopped campaign cannot be started again and a copy is the way to
        // run it once more.
        if (k.acik())
            alt->addWidget(new DpxDugme({.etiket = QStringLiteral("Panelde düzenle"), .eylem = [yol] {
                                             siteyiAc(yol);
                                         }}));
        alt->addWidget(new DpxDugme({.etiket = QStringLiteral("Kopyala (web)"), .eylem = [yol] {
                                         siteyiAc(yol + QStringLiteral("&kopya=1"));
                                     }}));
        d->addLayout(alt);
    }
};

// A stop (tur, id) or a coupon's switch (kupon) on the controller, told the row action; the row's
// busy mark is the action's.
QCoro::Task<SatirYaniti> kmpSatirGonder(QPointer<KampanyaDenetleyici> d, QString tur, qint64 id,
                                        KmpKupon kupon, bool yeni) {
    // The arguments are taken by value, so they live in the coroutine's frame for as long as the
    // write runs, whatever the caller does with its own.
    SatirYaniti y;
    // The controller can be gone by the time the row action sends; the answer then keeps its
    // default values and nothing is written.
    if (!d)
        co_return y;
    // An empty tur means a coupon, and tur and id are otherwise what is stopped. The false says
    // the mark is already set: the row action did that before calling, and if the controller
    // checked the mark itself it would take the thing for busy and send nothing.
    QCoro::Task<KmpYazmaSonucu> yazim =
        tur.isEmpty() ? d->kuponDurum(std::move(kupon), yeni, false) : d->durdur(std::move(tur), id, false);
    const KmpYazmaSonucu r = co_await std::move(yazim);
    // Three outcomes go back to the row action. An uncertain write stays uncertain, so it is not
    // reported as refused; hata and yok both count as refused. The text goes to mesaj for a stored
    // write and to hata for the others.
    y.sonuc = r.tur == KmpYazmaSonucu::Tur::tamam      ? SatirSonucu::kaydedildi
              : r.tur == KmpYazmaSonucu::Tur::belirsiz ? SatirSonucu::belirsiz
                                                       : SatirSonucu::reddedildi;
    (y.sonuc == SatirSonucu::kaydedildi ? y.mesaj : y.hata) = r.metin;
    co_return y;
}

} // namespace

KmpKpiSatiri::KmpKpiSatiri(QWidget *ust) : QWidget(ust) {
    // The height is not negotiable for the layout: diz() fixes it from the width.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// n cards need n * 190 + (n - 1) * 12 pixels, which gives n <= (width + 12) / 202. A width of 600
// gives 612 / 202 = 3 columns; a width of 100 gives 0, raised to 1. There are never more columns
// than cards, and the inner max keeps the upper bound of the clamp at 1 when there are no cards.
int KmpKpiSatiri::sutunSayisi(int genislik, int kartSayisi) {
    return std::clamp((genislik + kKpiAraligi) / (kKpiEnAz + kKpiAraligi), 1, std::max(1, kartSayisi));
}

// The cards are made anew on each call, so no pointer to a card may be kept across it.
void KmpKpiSatiri::ayarla(const QList<Kart> &kartlar) {
    // qDeleteAll() deletes the widgets but leaves their pointers in the list, so the list is
    // cleared before anything reads it again.
    qDeleteAll(kartlar_);
    kartlar_.clear();
    for (const Kart &k : kartlar) {
        QWidget *w = kpiKarti(k);
        w->setParent(this);
        // A child given to a parent that is already visible stays hidden until it is shown.
        w->show();
        kartlar_.append(w);
    }
    // New cards alone do not change the row's width, so no resize event can be counted on to place
    // them.
    diz(width());
    updateGeometry();
}

// The number of rows is rounded up: four cards at a width of 600 make three columns and (4 + 2) /
// 3 = 2 rows, so two card heights and one gap. The first card's height stands for all of them.
int KmpKpiSatiri::heightForWidth(int genislik) const {
    if (kartlar_.isEmpty())
        return 0;
    const int n = sutunSayisi(genislik, int(kartlar_.size()));
    const int satir = (int(kartlar_.size()) + n - 1) / n;
    const int h = kartlar_.first()->sizeHint().height();
    return satir * h + (satir - 1) * kKpiAraligi;
}

// Asks for room as if at least 800 wide, so the hint does not turn into a tall single column while
// the widget has no real width yet.
QSize KmpKpiSatiri::sizeHint() const {
    return {800, heightForWidth(std::max(width(), 800))};
}

// diz() sets a fixed height, which can bring one more resize event. The height depends on the
// width alone, so the second pass arrives at the same value and the chain ends.
void KmpKpiSatiri::resizeEvent(QResizeEvent *) {
    diz(width());
}

// Places the cards row by row. With four cards at 600 pixels each is (600 - 24) / 3 = 192 wide,
// and the fourth, index 3, lands at column 3 % 3 = 0 of row 3 / 3 = 1. Pixels lost in the division
// stay free at the right edge.
void KmpKpiSatiri::diz(int genislik) {
    if (kartlar_.isEmpty())
        return;
    const int n = sutunSayisi(genislik, int(kartlar_.size()));
    const int w = (genislik - (n - 1) * kKpiAraligi) / n;
    const int h = kartlar_.first()->sizeHint().height();
    for (int i = 0; i < kartlar_.size(); ++i)
        kartlar_[i]->setGeometry((i % n) * (w + kKpiAraligi), (i / n) * (h + kKpiAraligi), w, h);
    setFixedHeight(heightForWidth(genislik));
}

// The controller is a child of the screen and goes with it, which is why the writes further down
// hold it through a QPointer.
KampanyaEkrani::KampanyaEkrani(Kapsayici &oturum, const QString &sekme, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(new KampanyaDenetleyici(oturum, sekme, this)) {
    setObjectName(QStringLiteral("kampanyaEkrani"));
    auto *dis = dpxDikeyDuzen(this);
    auto *kaydirma = dpxDikeyKaydirma();
    auto *sayfa = new QWidget;
    sayfa_ = dpxDikeyDuzen(sayfa, 12, {24, 18, 24, 18});

    hizli_ =
        new DpxDugme({.etiket = QStringLiteral("Hızlı kupon"),
                      .simge = Ikon{0xf0e7},
                      .birincil = true,
                      .eylem = [this] { hizliKupon(); },
                      .ipucu = QStringLiteral("Tek seferde 1-50 kupon kodu (web Hızlı kupon ile aynı)")});
    hizli_->setObjectName(QStringLiteral("kupon-hizli-ac"));
    // The label is left empty because ciz() sets it by tab. The action looks up the page at the
    // click, so it opens the one of the tab then selected.
    yeni_ = new DpxDugme({.etiket = QString(),
                          .simge = Ikon{0xf35d},
                          .birincil = true,
                          .eylem = [this] { siteyiAc(kmpSekme(d_->sekme()).webYolu); },
                          .ipucu = QStringLiteral("Sihirbaz web panelinde açılır")});
    yeni_->setObjectName(QStringLiteral("kmpYeni"));
    yenile_ = new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f1}, .eylem = [this] {
                                d_->yenile();
                            }});
    yenile_->setObjectName(QStringLiteral("kmpYenile"));
    baslik_ = new DpxModulBaslik(modulBaslikAyari(
        oturum, Ikon{0xf02b}, QStringLiteral("Kampanyalar"),
        QStringLiteral("Sepet kampanyaları, süreli ürün indirimleri ve kuponlar — performans site "
                       "siparişlerinden."),
        etSekmeleri(), QStringLiteral("kampanya"), {hizli_, yeni_, yenile_}));
    sayfa_->addWidget(baslik_);

    QList<DpxSekme> sekmeler;
    for (const KmpSekme &s : kmpSekmeler())
        sekmeler.append({.etiket = s.etiket, .anahtar = s.anahtar});
    // The strip reports a position, which is read back as an index into kmpSekmeler(). The strip
    // must therefore keep the order it was filled in; ciz() changes the badges and leaves the
    // order alone.
    sekmeler_ = new DpxSekmeSeridi(sekmeler, 0, [this](int i) { _sekmeSec(kmpSekmeler().at(i).anahtar); });
    sekmeler_->setObjectName(QStringLiteral("kmpSekmeler"));
    sayfa_->addWidget(sekmeler_);

    // The waiting circle, the error notice and icerik_ stand one under the other in the page, and
    // ciz() shows at most one of them.
    bekleme_ = new DpxDonenSimge(22, mavi600);
    sayfa_->addWidget(bekleme_, 0, Qt::AlignHCenter);
    auto *tekrar = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .eylem = [this] {
                                     d_->yenile();
                                 }});
    hata_ = new DpxBos({.simge = Ikon{0xf071}, .baslik = QString(), .eylemler = {tekrar}});
    hata_->setObjectName(QStringLiteral("kmpHata"));
    sayfa_->addWidget(hata_);

    icerik_ = new QWidget;
    auto *ic = dpxDikeyDuzen(icerik_, 12);
    raporBandi_ = new SsUyari(QString(), false);
    raporBandi_->setObjectName(QStringLiteral("kmpRaporBandi"));
    kuponBandi_ = new SsUyari(QString(), false);
    kuponBandi_->setObjectName(QStringLiteral("kmpKuponBandi"));
    ic->addWidget(raporBandi_);
    ic->addWidget(kuponBandi_);
    // The open writes' bands stand over the page in a slot of their own: one that appears takes
    // its room from the top of the view and the list stays under the pointer.
    belirsizler_ = new QWidget;
    belirsizler_->setObjectName(QStringLiteral("kmpBelirsizler"));
    belirsizDuzeni_ = dpxDikeyDuzen(belirsizler_, 8, {24, 12, 24, 0});
    belirsizler_->hide();
    // Made without options; ciz() fills in those of the current tab. A choice goes to the
    // controller, which holds the filter.
    filtre_ = new DpxMiniSecim<QString>(QString(), {}, [this](const QString &k) { d_->filtreSec(k); });
    filtre_->setObjectName(QStringLiteral("kmpFiltre"));
    ic->addWidget(filtre_, 0, Qt::AlignLeft);
    kpi_ = new KmpKpiSatiri;
    ic->addWidget(kpi_);
    tablo_ = new DpxTablo({}, 1020);
    tablo_->setObjectName(QStringLiteral("kmpTablo"));
    // Narrower than its columns (a 1100 px window) the rows scroll sideways: the table scrolls
    // itself in a bounded height, so its sideways bar stays in view under a long list.
    tablo_->kendiKaydirirAyarla(true);
    tabloKarti_ = new DpxKart(tablo_);
    ic->addWidget(tabloKarti_);
    bos_ = new DpxBos(Ikon{0xf02b}, QString());
    bos_->setObjectName(QStringLiteral("kmpBos"));
    ic->addWidget(bos_);
    sayfa_->addWidget(icerik_);
    sayfa_->addStretch(1);
    kaydirma->setWidget(sayfa);
    dis->addWidget(belirsizler_);
    dis->addWidget(kaydirma);
    bantYerindeTut(belirsizler_, kaydirma);

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this, [this] { d_->yenile(); });
    connect(d_, &KampanyaDenetleyici::degisti, this, &KampanyaEkrani::ciz);
    // The signal covers later changes, so the state at opening is drawn here. It has to be the
    // last step: ciz() touches the widgets made above without checking them.
    ciz();
}

KampanyaEkrani::~KampanyaEkrani() = default;

// The tab is changed in the controller alone; ciz() reads it from there for the strip and the
// content, so the two cannot disagree.
void KampanyaEkrani::_sekmeSec(const QString &anahtar) {
    d_->sekmeSec(anahtar);
}

// Called on each redraw, but the bands are rebuilt only when the set or order of open flows
// differs from the last one. A band the user is working in thus survives a reload or a filter
// change. The remembered pointers are compared and not followed.
void KampanyaEkrani::bantlariKur() {
    QList<QObject *> acik;
    for (SsYazmaAkisi *a : d_->acikYazmalar())
        acik.append(a);
    if (acik == belirsizAkislari_)
        return;
    belirsizAkislari_ = acik;
    // takeAt() hands over the layout item, and deleting an item does not delete the widget in it,
    // so both are deleted here.
    while (QLayoutItem *o = belirsizDuzeni_->takeAt(0)) {
        delete o->widget();
        delete o;
    }
    // Each open write under the thing it is about, so two of them can be told apart.
    for (SsYazmaAkisi *a : d_->acikYazmalar()) {
        QLabel *ad = ssEtiket(d_->yazmaAdi(a), 12, QFont::DemiBold, amber800);
        ad->setObjectName(QStringLiteral("kmpBelirsizAdi"));
        belirsizDuzeni_->addWidget(ad);
        belirsizDuzeni_->addWidget(new SsBelirsizBandi(a, [this] { d_->yenile(); }));
    }
    // With nothing open the whole slot is hidden, since its margins would otherwise still take
    // room above the page.
    belirsizler_->setVisible(!acik.isEmpty());
}

// Draws everything from the controller's present state and remembers nothing of the last drawing,
// so it can be called at any time and any number of times.
void KampanyaEkrani::ciz() {
    const QString sekme = d_->sekme();
    const auto &durum = d_->durum();
    const bool kupon = sekme == u"kuponlar";
    hizli_->setVisible(kupon);
    yeni_->setEtiket(kupon ? QStringLiteral("Kupon ekle (web)") : QStringLiteral("Yeni oluştur (web)"));
    yenile_->setEnabled(!durum.yukleniyor);

    // Works on a copy of the strip's tabs, changes the badges and hands the list back. Before the
    // first answer there is no badge at all, which keeps "not known yet" apart from a count of 0.
    QList<DpxSekme> sekmeler = sekmeler_->sekmeler();
    int secili = 0;
    for (int i = 0; i < sekmeler.size(); ++i) {
        const std::optional<int> n = d_->sayi(sekmeler[i].anahtar);
        sekmeler[i].rozet = n ? std::optional<QString>(QString::number(*n)) : std::nullopt;
        if (sekmeler[i].anahtar == sekme)
            secili = i;
    }
    sekmeler_->sekmeleriAyarla(sekmeler);
    sekmeler_->seciliAyarla(secili);

    // The kept answer decides the view. While there is one, the content stays in sight during a
    // reload and after a failed one; the circle and the error notice are for the time without any
    // answer.
    const bool deger = durum.deger.has_value();
    bekleme_->setVisible(!deger && durum.yukleniyor);
    hata_->setVisible(!deger && !durum.yukleniyor && durum.hata);
    if (!deger && durum.hata)
        hata_->ayarla(Ikon{0xf071}, etHataMetni(durum.hata));
    icerik_->setVisible(deger);
    // Done before the early return: writes left open by an earlier visit must be visible even when
    // the list itself cannot be loaded.
    bantlariKur();
    if (!deger)
        return;
    const KmpDurum &v = *durum.deger;
    // Missing figures concern all three tabs, so this band follows the error alone. The coupon
    // band below is also tied to the coupons tab.
    raporBandi_->metinAyarla(QStringLiteral("Performans siteden alınamadı: ") + v.raporHata);
    raporBandi_->setVisible(!v.raporHata.isEmpty());
    kuponBandi_->metinAyarla(QStringLiteral("Kuponlar siteden alınamadı: ") + v.kuponHata);
    kuponBandi_->setVisible(kupon && !v.kuponHata.isEmpty());
    QList<DpxSecenek<QString>> secenekler;
    for (const auto &[a, etiket] : kmpFiltreler(sekme))
        secenekler.append({a, etiket});
    // Each tab has its own filters, so the options are replaced before the controller's filter is
    // selected among them.
    filtre_->setSecenekler(secenekler);
    filtre_->setDeger(d_->filtre());
    // A tab key that is neither of the two named ones is drawn as campaigns, the same fallback
    // kmpSekme() has.
    if (kupon)
        _kuponlar();
    else if (sekme == u"indirimler")
        _indirimler();
    else
        _kampanyalar();
}

void KampanyaEkrani::_kampanyalar() {
    // The list has already been filtered, so the totals, the count in the first card and the rows
    // all describe the same campaigns.
    const QList<KmpKampanya> l = d_->kampanyalar();
    qint64 siparis = 0;
    double indirim = 0, ciro = 0;
    for (const KmpKampanya &k : l) {
        siparis += k.rapor.siparis;
        indirim += k.rapor.indirim;
        ciro += k.rapor.ciro;
    }
    // The basket average is taken over the sums and not as an average of averages: 1000 in
    // turnover from 4 orders gives 250, however the orders are spread over campaigns. Without
    // orders a dash avoids the division by zero.
    kpi_->ayarla(
        {{QStringLiteral("Kampanyalı sipariş"), kmpAdet(double(siparis)),
          QString::number(l.size()) + QStringLiteral(" kampanya"), 0xf07a},
         {QStringLiteral("Toplam indirim"), para(indirim), QStringLiteral("KDV dahil, yaklaşık"), 0xf02b},
         {QStringLiteral("Kampanyalı ciro"), para(ciro), QStringLiteral("Sipariş toplamları"), 0xf201},
         {QStringLiteral("Sepet ortalaması"), siparis < 1 ? tire() : para(ciro / double(siparis)),
          QStringLiteral("Kampanyalı siparişlerde"), 0xf291}});
    const QString f = d_->filtre();
    bos_->ayarla(Ikon{0xf02b},
                 f == u"planli" ? QStringLiteral("Planlanmış kampanya yok.")
                 : f == u"biten"
                     ? QStringLiteral("Biten kampanya yok.")
                     : QStringLiteral("Şu an yayında kampanya yok. \"Yeni oluştur\" sihirbazı web "
                                      "panelinde açılır."));
    // The notice and the table card take turns, so an empty list does not leave a bare table
    // header behind.
    bos_->setVisible(l.isEmpty());
    tabloKarti_->setVisible(!l.isEmpty());
    tablo_->sutunlariAyarla(
        {DpxSutun::esnek(QStringLiteral("Kampanya"), 3), DpxSutun::esnek(QStringLiteral("Kural"), 2),
         DpxSutun::sabit(QStringLiteral("Süre"), 150), DpxSutun::sabit(QStringLiteral("Durum"), 104),
         DpxSutun::sabit(QStringLiteral("Sipariş"), 74, true),
         DpxSutun::sabit(QStringLiteral("İndirim"), 112, true),
         DpxSutun::sabit(QStringLiteral("Ciro"), 116, true), DpxSutun::sabit(QString(), 70)});
    const bool yetki = d_->duzenleyebilir();
    QList<DpxSatir> satirlar;
    // The table keeps the cell actions beyond this call, so they hold the screen through a guarded
    // pointer and check it, and each has its own copy of the campaign instead of a reference into
    // the local list.
    QPointer<KampanyaEkrani> ben(this);
    for (const KmpKampanya &k : l) {
        QString ikinci = k.kapsamYazi();
        if (k.hedef != u"herkes")
            ikinci += QStringLiteral(" · ") + kmpHedefYazi(k.hedef);
        const QString hata =
            k.siteDurum == u"hata" ? QStringLiteral("Siteye gönderilemedi: ") + k.siteHata : QString();
        // Without orders the three report cells show a dash instead of zeros.
        const bool sip = k.rapor.siparis >= 1;
        // Must be built exactly like the key in _durdur(), for example "kampanya:12". The busy
        // mark is set under that key, and with another spelling the circle would not appear while
        // the stop runs.
        const QString anahtar = QStringLiteral("kampanya:") + QString::number(k.id);
        satirlar.append({adHucresi(
                             k.ad,
                             [ben, k] {
                                 if (ben)
                                     ben->_kampanyaDetay(k);
                             },
                             k.rozet, ikinci, hata),
                         DpxHucre::metin(k.kural.isEmpty() ? k.turAd : k.kural, {.enFazlaSatir = 2}),
                         sureHucresi(k.baslangic, k.bitis), DpxHucre::pill(zamanPill(k.zaman)),
                         sagda(sip ? kmpAdet(double(k.rapor.siparis)) : tire()),
                         sagda(sip ? para(k.rapor.indirim) : tire()),
                         sagda(sip ? para(k.rapor.ciro) : tire()),
                         anahtarHucresi(
                             k.acik(), k.acik() && yetki, d_->mesgul(anahtar),
                             [ben, k] {
                                 if (ben)
                                     ben->_durdur(QStringLiteral("kampanya"), k.id, k.ad);
                             },
                             yetki ? acikIpucu(k.acik()) : kEtYetkiYok)});
    }
    tablo_->satirlariAyarla(satirlar);
    // Has to follow the rows, since it reads their total height.
    _tabloBoyu();
}

void KampanyaEkrani::_indirimler() {
    const QList<KmpIndirim> l = d_->indirimler();
    // The quantity sold is a double here, while the number of orders is a whole number and is
    // widened only for formatting.
    double adet = 0, indirim = 0, ciro = 0;
    qint64 siparis = 0;
    for (const KmpIndirim &i : l) {
        adet += i.rapor.adet;
        indirim += i.rapor.indirim;
        ciro += i.rapor.ciro;
        siparis += i.rapor.siparis;
    }
    kpi_->ayarla(
        {{QStringLiteral("Satış adedi"), kmpAdet(adet),
          QString::number(l.size()) + QStringLiteral(" indirim · ") + kmpAdet(double(siparis)) +
              QStringLiteral(" sipariş"),
          0xf07a},
         {QStringLiteral("Müşteriye indirim"), para(indirim), QStringLiteral("Adet × (normal − indirimli)"),
          0xf02b},
         {QStringLiteral("İndirimli ciro"), para(ciro), QStringLiteral("Adet × indirimli fiyat"), 0xf201}});
    const QString f = d_->filtre();
    bos_->ayarla(Ikon{0xf02b}, f == u"planli"  ? QStringLiteral("Planlanmış indirim yok.")
                               : f == u"biten" ? QStringLiteral("Biten indirim yok.")
                                               : QStringLiteral("Şu an yayında süreli indirim yok."));
    bos_->setVisible(l.isEmpty());
    tabloKarti_->setVisible(!l.isEmpty());
    tablo_->sutunlariAyarla(
        {DpxSutun::esnek(QStringLiteral("İndirim"), 3), DpxSutun::esnek(QStringLiteral("Değer"), 2),
         DpxSutun::sabit(QStringLiteral("Süre"), 150), DpxSutun::sabit(QStringLiteral("Ürün"), 70, true),
         DpxSutun::sabit(QStringLiteral("Durum"), 104), DpxSutun::sabit(QStringLiteral("Satış"), 74, true),
         DpxSutun::sabit(QStringLiteral("İndirim"), 112, true),
         DpxSutun::sabit(QStringLiteral("Ciro"), 116, true), DpxSutun::sabit(QString(), 70)});
    const bool yetki = d_->duzenleyebilir();
    QList<DpxSatir> satirlar;
    QPointer<KampanyaEkrani> ben(this);
    for (const KmpIndirim &i : l) {
        // The number of products is given for a running discount only; in other states the cell
        // has no second line.
        const QString ikinci =
            i.durum == u"aktif" ? kmpAdet(double(i.uygulanan)) + QStringLiteral(" ürün yayında") : QString();
        QString hata;
        // The server's last error is added after the count only if there is one: "3 üründe hata"
        // or "3 üründe hata: ...".
        if (i.hatali >= 1) {
            hata = kmpAdet(double(i.hatali)) + QStringLiteral(" üründe hata");
            if (!i.sonHata.isEmpty())
                hata += QStringLiteral(": ") + i.sonHata;
        }
        // Sales decide about the dashes here, not orders as with the campaigns, because the
        // figures of a discount are sums over units sold.
        const bool satis = i.rapor.adet > 0;
        const QString anahtar = QStringLiteral("indirim:") + QString::number(i.id);
        // A discount has no detail dialog. Its name opens the web panel's list of discounts, so
        // that action needs neither the row nor the screen.
        satirlar.append(
            {adHucresi(
                 i.ad, [] { siteyiAc(QStringLiteral("/eticaret/site/kampanya/indirimler")); }, QString(),
                 ikinci, hata),
             DpxHucre(i.degerYazi), sureHucresi(i.baslangic, i.bitis), sagda(kmpAdet(double(i.urunSayisi))),
             DpxHucre::pill(zamanPill(kmpIndirimZamani(i.durum))),
             sagda(satis ? kmpAdet(i.rapor.adet) : tire()), sagda(satis ? para(i.rapor.indirim) : tire()),
             sagda(satis ? para(i.rapor.ciro) : tire()),
             anahtarHucresi(
                 i.acik(), i.acik() && yetki, d_->mesgul(anahtar),
                 [ben, i] {
                     if (ben)
                         ben->_durdur(QStringLiteral("indirim"), i.id, i.ad);
                 },
                 yetki ? acikIpucu(i.acik()) : kEtYetkiYok)});
    }
    tablo_->satirlariAyarla(satirlar);
    _tabloBoyu();
}

void KampanyaEkrani::_kuponlar() {
    const QList<KmpKupon> l = d_->kuponlar();
    qint64 siparis = 0;
    double indirim = 0, ciro = 0;
    for (const KmpKupon &k : l) {
        siparis += k.rapor.siparis;
        indirim += k.rapor.indirim;
        ciro += k.rapor.ciro;
    }
    kpi_->ayarla(
        {{QStringLiteral("Kuponlu sipariş"), kmpAdet(double(siparis)),
          QString::number(l.size()) + QStringLiteral(" kupon"), 0xf07a},
         {QStringLiteral("Sipariş indirimi"), para(indirim), QStringLiteral("Kupon kullanılan siparişlerde"),
          0xf145},
         {QStringLiteral("Kuponlu ciro"), para(ciro), QStringLiteral("Sipariş toplamları"), 0xf201}});
    bos_->ayarla(Ikon{0xf145}, d_->filtre() == u"pasif"
                                   ? QStringLiteral("Pasif kupon yok.")
                                   : QStringLiteral("Kupon yok. \"Kupon ekle\" web panelinde açılır."));
    bos_->setVisible(l.isEmpty());
    tabloKarti_->setVisible(!l.isEmpty());
    tablo_->sutunlariAyarla(
        {DpxSutun::sabit(QStringLiteral("Kod"), 130), DpxSutun::esnek(QStringLiteral("Başlık"), 3),
         DpxSutun::sabit(QStringLiteral("İndirim"), 96, true),
         DpxSutun::sabit(QStringLiteral("Geçerlilik"), 150),
         DpxSutun::sabit(QStringLiteral("Kullanım"), 86, true),
         DpxSutun::sabit(QStringLiteral("Sip. indirimi"), 112, true),
         DpxSutun::sabit(QStringLiteral("Ciro"), 116, true), DpxSutun::sabit(QString(), 70)});
    const bool yetki = d_->duzenleyebilir();
    QPointer<KampanyaEkrani> ben(this);
    // The answer is read without a check because ciz() returns before calling this when there is
    // none.
    const QList<KmpKupon> &hepsi = d_->durum().deger->kuponlar;
    if (kuponKaynagi_ != hepsi.constData()) {
        kuponKaynagi_ = hepsi.constData();
        kuponMetinleri_.clear();
        kuponMetinleri_.reserve(hepsi.size());
        // Texts are prepared for all coupons of the answer, not just those that pass the filter,
        // so the rows of another filter find theirs ready.
        for (const KmpKupon &k : hepsi) {
            const bool sip = k.rapor.siparis >= 1;
            kuponMetinleri_.insert(k.id,
                                   {kmpKuponKosullari(k), kmpKuponIndirimi(k), kmpKullanim(k),
                                    crTarihSaat(k.baslangic), QStringLiteral("→ ") + crTarihSaat(k.bitis),
                                    sip ? para(k.rapor.indirim) : tire(), sip ? para(k.rapor.ciro) : tire()});
        }
    }
    // Rows are made as they come into view: a store may hold thousands of coupons.
    tablo_->satirKurucuAyarla(int(l.size()), [l, yetki, ben](int n) -> DpxSatir {
        // The table calls this builder later, as rows come into view. It therefore owns a copy of
        // the filtered list, in which n is the row number, and checks that the screen still
        // exists.
        if (!ben)
            return {};
        const KmpKupon &k = l.at(n);
        // Looked up by id because n counts within the filtered list while the texts cover the
        // whole answer. An id without an entry would give empty texts.
        const KuponMetni m = ben->kuponMetinleri_.value(k.id);
        const QString kod = k.kod;
        // "Süresiz" needs both ends to be empty; a coupon with only one date still shows the two
        // lines.
        const DpxHucre gecerlilik =
            k.baslangic.isEmpty() && k.bitis.isEmpty()
                ? DpxHucre::metin(QStringLiteral("Süresiz"), gri())
                : DpxHucre::satirlar({{DpxParca::metin(m.bas)}, {DpxParca::metin(m.bit, gri())}});
        return {DpxHucre::metin(k.kod, {.agirlik = QFont::Bold, .mono = true}),
                adHucresi(
                    k.baslik.isEmpty() ? tire() : k.baslik,
                    [kod] {
                        // The code becomes part of a query, so its special characters are escaped:
                        // "A&B" is sent as "A%26B", where a bare "&" would end the value after
                        // "A". The escaped bytes are plain ASCII, so reading them as Latin-1 loses
                        // nothing.
                        siteyiAc(QStringLiteral("/eticaret/site/kampanya/kuponlar?q=") +
                                 QString::fromLatin1(QUrl::toPercentEncoding(kod)));
                    },
                    QString(), m.kosullar, QString()),
                sagda(m.indirim),
                gecerlilik,
                sagda(m.kullanim),
                sagda(m.siparisIndirimi),
                sagda(m.ciro),
                anahtarHucresi(
                    k.durum, yetki, ben->d_->mesgul(QStringLiteral("kupon:") + QString::number(k.id)),
                    [ben, k] {
                        // A coupon can go both ways, unlike a stop, so the right alone enables its
                        // switch. What is asked for is the opposite of the state the row was drawn
                        // with.
                        if (ben)
                            ben->_kuponDurum(k, !k.durum);
                    },
                    yetki ? (k.durum ? QStringLiteral("Aktif · kapatmak için tıklayın")
                                     : QStringLiteral("Pasif · açmak için tıklayın"))
                          : kEtYetkiYok)};
    });
    _tabloBoyu();
}

void KampanyaEkrani::_tabloBoyu() {
    // As tall as its rows up to a bound, with room for the sideways bar.
    constexpr int kEnFazla = 420;
    // Both frame edges and the sideways bar are added to the rows. If the frame is 1 and the bar
    // 14 pixels, rows of 300 give 316, while rows of 900 end at the bound of 420 and the table
    // scrolls.
    const int h = tablo_->toplamYukseklik() + 2 * tablo_->frameWidth() +
                  tablo_->horizontalScrollBar()->sizeHint().height();
    tablo_->setFixedHeight(std::min(kEnFazla, h));
}

QCoro::Task<> KampanyaEkrani::hizliKupon() {
    // The window may stay open longer than the screen. After the wait this may be gone, so the
    // guard is tested before d_ is touched; ben and olustu themselves live in the coroutine's
    // frame.
    QPointer<KampanyaEkrani> ben(this);
    QWidget *baglam = this;
    const bool olustu = co_await kuponHizliPenceresi(baglam, oturum_);
    // The list is loaded again only when coupons were made; closing the window without any leaves
    // it alone.
    if (ben && olustu)
        d_->yenile();
}

QCoro::Task<> KampanyaEkrani::_durdur(QString tur, qint64 id, QString ad) {
    // Chooses the wording of the question only. Key and write carry tur along as it came, so it
    // must be one of the kinds the controller takes.
    const bool kampanya = tur == u"kampanya";
    // The busy marks are the controller's own object, so the row's circle, the row action and the
    // controller's check all look at the same marks.
    SatirEylemiAyari a{
        .anahtar = tur + u':' + QString::number(id),
        .mesguller = d_->mesguller(),
        .soruBasligi = u'"' + ad + QStringLiteral("\" durdurulsun mu?"),
        .soruDugmesi = QStringLiteral("Durdur"),
        .soru = {.maddeler = kampanya
                                 ? QStringList{QStringLiteral("Kampanya sitede hemen sona erer; sepetlerde "
                                                              "indirim uygulanmaz."),
                                               QStringLiteral("Geri alınamaz. Yeniden başlatmak için "
                                                              "panelde kopyalayıp yeni kampanya "
                                                              "oluşturun.")}
                                 : QStringList{QStringLiteral("İndirimdeki ürünler sitede normal "
                                                              "fiyatlarına döner (planlıysa hiç "
                                                              "başlamaz)."),
                                               QStringLiteral("Geri alınamaz.")},
                 .tehlike = true},
        .hataBasligi = QStringLiteral("Durdurulamadı")};
    // The send may happen after the question has been open for a while, so it holds the controller
    // in a way that notices its end, and does not use this.
    const QPointer<KampanyaDenetleyici> d = d_;
    // The lambda is not a coroutine itself. It passes copies on to kmpSatirGonder(), whose frame
    // keeps them, so its own captures are not needed once the call has returned.
    a.gonder = [d, tur, id] {
        return kmpSatirGonder(d, tur, id, {}, false);
    };
    // Works on a, so it has to come before a is moved into the row action in the next step.
    satirBildirimleriAyarla(a, satirKitBildirimi(this));
    const SatirSonucu s = co_await satirEylemi(this, std::move(a));
    Q_UNUSED(s)
}

QCoro::Task<> KampanyaEkrani::_kuponDurum(KmpKupon kupon, bool yeni) {
    // No question is set at first; the fields for it are filled in below only for switching off.
    // The key has the form the table asks mesgul() about, such as "kupon:7".
    SatirEylemiAyari a{.anahtar = QStringLiteral("kupon:") + QString::number(kupon.id),
                       .mesguller = d_->mesguller(),
                       .hataBasligi = QStringLiteral("Kupon güncellenemedi")};
    // On goes at once; off takes the coupon from the site, so it asks first.
    if (!yeni) {
        a.soruBasligi = u'"' + kupon.kod + QStringLiteral("\" kapatılsın mı?");
        a.soruDugmesi = QStringLiteral("Kapat");
        a.soru = {.maddeler = {QStringLiteral("Kupon sitede kullanılamaz; sepetlerdeki kullanılmamış hali "
                                              "düşer."),
                               QStringLiteral("İstediğiniz zaman yeniden açabilirsiniz.")},
                  .tehlike = true};
    }
    const QPointer<KampanyaDenetleyici> d = d_;
    // The empty tur tells kmpSatirGonder() that this is a coupon; the id of 0 and, in _durdur(),
    // the empty coupon are fillers that the other branch does not read.
    a.gonder = [d, kupon, yeni] {
        return kmpSatirGonder(d, QString(), 0, kupon, yeni);
    };
    satirBildirimleriAyarla(a, satirKitBildirimi(this));
    const SatirSonucu s = co_await satirEylemi(this, std::move(a));
    Q_UNUSED(s)
}

void KampanyaEkrani::_kampanyaDetay(const KmpKampanya &k) {
    // The dialog takes its texts from k while it is being made, so the reference need not outlive
    // this call.
    dpxDiyalogAc(this, new KmpDetay(k));
}

} // namespace tarvix

/*
 * Shows the receipt history as a filter bar, a list and a pager beside the chosen receipt's
 * detail, and can open it all in a window. The view holds no list data of its own: clicks and
 * typing go to the controller, whose degisti signal leads back to yenile(), which picks the page
 * to show and rebuilds the rows. The detail panel follows detayDegisti on its own. Since such
 * rebuilds can start inside a click on a widget being replaced, old widgets are hidden and deleted
 * later. Permissions decide whether the history is shown and whether a return is offered.
 */
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/gecmis/kasa_fis_detay_gorunumu.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_denetleyici.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

constexpr Ikon kFisSimgesi{0xF543};
constexpr QRgb kMetin = Tema::Palet::gri900;
constexpr QRgb kSoluk = Tema::Palet::gri500;
constexpr QRgb kAyracRengi = Tema::Palet::gri200;
constexpr QRgb kSeciliZemin = Tema::Palet::mavi50;
constexpr QRgb kIadeRengi = Tema::Palet::kirmizi600;

// Gives "#rrggbb" for a style sheet; the alpha part is dropped.
QString renkAdi(QRgb r) {
    return QColor::fromRgba(r).name();
}

QLabel *yazi(const QString &metin, int boy, bool kalin = false, QRgb renk = kMetin) {
    auto *l = dpxDuzEtiket(metin);
    QFont f = l->font();
    f.setPixelSize(boy);
    f.setBold(kalin);
    l->setFont(f);
    // Receipt numbers and cashier names are data, so markup characters in them are shown as they
    // stand.
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(renkAdi(renk)));
    return l;
}

// Just the thickness is fixed; the length comes from the layout the line is put in.
QFrame *ayracCizgisi(bool dikey) {
    auto *c = new QFrame;
    if (dikey)
        c->setFixedWidth(1);
    else
        c->setFixedHeight(1);
    c->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(renkAdi(kAyracRengi)));
    return c;
}

// Widgets are replaced from inside their own clicks (a row, a retry, a print button), so the old
// one goes after the event has finished with it.
void birak(QWidget *&w) {
    // A null pointer is accepted, and the caller's pointer is cleared, so a second call does
    // nothing. Hiding comes first because the widget stays in its layout until it is deleted, and
    // a hidden one takes no room there.
    if (!w)
        return;
    w->hide();
    w->deleteLater();
    w = nullptr;
}

QWidget *bekliyor() {
    auto *w = new QWidget;
    auto *d = new QVBoxLayout(w);
    auto *bar = new QProgressBar;
    // An equal minimum and maximum of 0 makes the bar a busy indicator without a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(140, 6);
    d->addStretch(1);
    d->addWidget(bar, 0, Qt::AlignHCenter);
    d->addStretch(1);
    return w;
}

// One receipt of the list: number (and the return pill), date · cashier · payment, the total.
class GecmisSatiri final : public QWidget {
public:
    // The receipt's texts and the selected state are fixed at construction; a new selection shows
    // because listeyiYenile() makes the rows again.
    GecmisSatiri(const KasaGecmisSatiri &s, bool secili, std::function<void()> tiklandi)
        : secili_(secili), tiklandi_(std::move(tiklandi)) {
        setObjectName(QStringLiteral("kasa-gecmis-satir-%1").arg(s.satisId));
        setCursor(Qt::PointingHandCursor);
        auto *d = dpxYatayDuzen(this, 10, {14, 9, 14, 9});
        auto *sol = new QVBoxLayout;
        sol->setSpacing(3);
        auto *ust = new QHBoxLayout;
        ust->setSpacing(8);
        ust->addWidget(
            yazi(s.fisNo.isEmpty() ? QStringLiteral("#") + QString::number(s.satisId) : s.fisNo, 14, true));
        if (s.iadeMi())
            ust->addWidget(new DpxPill(DpxPill::hareketTipi(QStringLiteral("iade"))));
        ust->addStretch(1);
        sol->addLayout(ust);
        // Missing parts are skipped before joining, so a receipt without a cashier has no doubled
        // separator.
        QStringList alt{ksTarihSaat(s.tarih)};
        if (!s.kasiyer.isEmpty())
            alt << s.kasiyer;
        if (!s.odemeYontemi.isEmpty())
            alt << KsOdemeTipi::etiketi(s.odemeYontemi);
        sol->addWidget(yazi(alt.join(QStringLiteral(" · ")), 12, false, kSoluk));
        d->addLayout(sol, 1);
        auto *tutar = yazi(ksPara(s.toplam), 14, true, s.iadeMi() ? kIadeRengi : kMetin);
        tutar->setObjectName(QStringLiteral("kasa-gecmis-tutar"));
        d->addWidget(tutar, 0, Qt::AlignVCenter);
    }

    bool secili() const { return secili_; }

protected:
    // An unselected row paints nothing and lets the background behind the list show.
    void paintEvent(QPaintEvent *) override {
        if (secili_)
            QPainter(this).fillRect(rect(), QColor::fromRgba(kSeciliZemin));
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // The click counts on release and inside the row, so dragging off the row before letting
        // go cancels it.
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tiklandi_) {
            const auto tiklandi = tiklandi_; // the list is rebuilt by the click
            tiklandi();
        }
    }

private:
    bool secili_;
    std::function<void()> tiklandi_;
};

} // namespace

// The chosen receipt: nothing chosen, loading, its failure with a retry, or its detail. Rebuilt on
// every change of the detail, in the side panel and in the narrow layout's detail window alike.
class KasaGecmisGorunumu::DetayPaneli final : public QWidget {
public:
    // The first yenile() is called directly because a receipt may already be open: in the narrow
    // layout, fisAc has sent its signal before this panel exists.
    DetayPaneli(KasaGecmisGorunumu *gorunum, QWidget *ust = nullptr) : QWidget(ust), gorunum_(gorunum) {
        setObjectName(QStringLiteral("kasa-gecmis-detay-paneli"));
        dizi_ = dpxDikeyDuzen(this, -1, {16, 14, 16, 14});
        connect(&gorunum->denetleyici(), &KasaGecmisDenetleyici::detayDegisti, this, &DetayPaneli::yenile);
        yenile();
    }

    void yenile() {
        // The panel may sit in a separate window and outlive the view, hence the guarded pointer.
        if (!gorunum_)
            return;
        birak(icerik_);
        KasaGecmisDenetleyici &d = gorunum_->denetleyici();
        // The order matters: without an open receipt nothing else is looked at, and loading comes
        // before an earlier result.
        if (!d.acikFis())
            icerik_ = new DpxBos(kFisSimgesi, QStringLiteral("Ayrıntı için bir fiş seçin."));
        else if (d.detayYukleniyor())
            icerik_ = bekliyor();
        else if (d.detayHatasi()) {
            QPointer<KasaGecmisDenetleyici> den(&d);
            // The retry keeps its own copy of the row, because fisAc replaces the controller's
            // open receipt while it runs.
            const KasaGecmisSatiri satir = *d.acikFis();
            icerik_ = ksHataKarti(*d.detayHatasi(), [den, satir] {
                if (den)
                    den->fisAc(satir);
            });
        } else if (d.detay()) {
            QPointer<KasaGecmisDenetleyici> den(&d);
            // The printing state is passed as a value, so the button changes when detayDegisti
            // rebuilds this content at the start and end of a print. An empty return action leaves
            // the return button out.
            icerik_ = new KasaFisDetayGorunumu(
                *d.detay(), d.yazdiriliyor(),
                [den] {
                    if (den)
                        den->yazdir();
                },
                gorunum_->iadeEylemi());
        } else {
            // An open receipt with no detail, no failure and no load running gets a blank widget,
            // so the layout below has something to add.
            icerik_ = new QWidget;
        }
        dizi_->addWidget(icerik_, 1);
    }

private:
    QPointer<KasaGecmisGorunumu> gorunum_;
    QVBoxLayout *dizi_;
    QWidget *icerik_ = nullptr;
};

// Takes the client, user and printer from the session, then goes on as the constructor below,
// which accepts any context.
KasaGecmisGorunumu::KasaGecmisGorunumu(Kapsayici &oturum, KasaIadeBaslat iadeEt, QString ilkArama,
                                       QWidget *ust)
    : KasaGecmisGorunumu(oturum, KasaGecmisBaglami::oturumdan(oturum), std::move(iadeEt), std::move(ilkArama),
                         ust) {}

// The order is needed: the panel made in kur() reads the controller, and kur() ends with yenile(),
// which reads yetki_. The signals are connected after kur() because their handlers touch the
// widgets it makes.
KasaGecmisGorunumu::KasaGecmisGorunumu(Kapsayici &oturum, KasaGecmisBaglami baglam, KasaIadeBaslat iadeEt,
                                       QString ilkArama, QWidget *ust)
    : QWidget(ust), oturum_(oturum), iadeEt_(std::move(iadeEt)) {
    setObjectName(QStringLiteral("KasaGecmisGorunumu"));
    denetleyici_ = new KasaGecmisDenetleyici(std::move(baglam), std::move(ilkArama), this);
    KasaYetkiNotifier &yetki = kasaYetkiProvider(oturum_);
    yetki_ = yetki.deger();
    kur();
    connect(denetleyici_, &KasaGecmisDenetleyici::degisti, this, &KasaGecmisGorunumu::yenile);
    connect(denetleyici_, &KasaGecmisDenetleyici::bildirim, this,
            [this](const QString &baslik, const QString &alt, bool hata) {
                dpxBildirim(this, baslik, DpxBildirimAyari{.alt = alt, .hata = hata});
            });
    // The panel is refreshed by hand here: a change of permissions can add or remove the return
    // button, but it does not send detayDegisti.
    connect(&yetki, &KasaYetkiNotifier::degisti, this, [this](const KasaYetki &y) {
        yetki_ = y;
        yenile();
        panel_->yenile();
    });
    // The list reads its first page as it is made (kur drew it loading).
    kasaSunucuYetkiProvider(oturum_).yukle();
}

KasaGecmisGorunumu::~KasaGecmisGorunumu() = default;

// Follows the split's present layout, so the answer can change when the view is resized.
bool KasaGecmisGorunumu::genis() const {
    return iki_->yanYana();
}

// A return needs a caller's action, the return or the sales permission, a loaded detail, and a
// receipt that is not a return itself. If one is missing, the result is an empty function, which
// the detail view takes as "no button".
std::function<void()> KasaGecmisGorunumu::iadeEylemi() const {
    const std::optional<KasaFisDetayi> &detay = denetleyici_->detay();
    if (!iadeEt_ || !(yetki_.iade || yetki_.satis) || !detay || detay->satir.iadeMi())
        return {};
    // The detail is captured by copy, so the action still carries this receipt after the
    // controller has moved on to another.
    return [iadeEt = iadeEt_, d = *detay] {
        iadeEt(d);
    };
}

// Stacks the no-permission card and the content; the card for a failure of the whole view joins
// them in yenile() when it is needed. The closing yenile() touches the filters, list and pager, so
// they must all be built by then.
void KasaGecmisGorunumu::kur() {
    yigin_ = new QStackedLayout(this);

    DpxDurumKarti::Ayar yok;
    yok.simge = {0xF023};
    yok.baslik = QStringLiteral("Yetkiniz yok");
    yok.metin =
        QStringLiteral("Fiş geçmişi için kasa satış ya da kasa raporu yetkisi gerekir. Yöneticinizden izin "
                       "isteyin.");
    yetkisiz_ = ksDurumKarti(std::move(yok));
    yetkisiz_->setObjectName(QStringLiteral("kasa-gecmis-yetkisiz"));
    yigin_->addWidget(yetkisiz_);

    auto *listeSutunu = new QWidget;
    auto *sutun = dpxDikeyDuzen(listeSutunu, 0);
    sutun->addWidget(suzgecCubuguKur());
    sutun->addWidget(ayracCizgisi(false));
    sutun->addWidget(listeAlaniKur(), 1);
    sutun->addWidget(sayfaCubuguKur());
    panel_ = new DetayPaneli(this);
    iki_ = new DpxIkiSutun({.ana = listeSutunu,
                            .yan = panel_,
                            .esik = kGenisEsik,
                            .yanPayi = 0.4,
                            .yanEnAz = 340,
                            .yanEnCok = 460,
                            .ayracRengi = kAyracRengi});
    icerik_ = iki_;
    yigin_->addWidget(icerik_);
    yenile();
}

QWidget *KasaGecmisGorunumu::suzgecCubuguKur() {
    auto *cubuk = new QWidget;
    auto *d = new SarmaliDuzen(8, 8, false, cubuk);
    d->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    d->setContentsMargins(14, 12, 14, 12);
    using Secenek = DpxSecenek<KasaGecmisAraligi>;
    araliklar_ = new DpxMiniSecim<KasaGecmisAraligi>(
        denetleyici_->aralik(),
        {Secenek{KasaGecmisAraligi::bugun, QStringLiteral("Bugün")},
         Secenek{KasaGecmisAraligi::dun, QStringLiteral("Dün")},
         Secenek{KasaGecmisAraligi::yedi, QStringLiteral("Son 7 gün")},
         Secenek{KasaGecmisAraligi::otuz, QStringLiteral("Son 30 gün")}},
        [this](const KasaGecmisAraligi &a) { denetleyici_->araligiSec(a); });
    araliklar_->setObjectName(QStringLiteral("kasa-gecmis-aralik"));
    d->addWidget(araliklar_);

    auto *buyutec = new IkonEtiketi({0xF002}, 13, QColor::fromRgba(kSoluk));
    // Starts with the controller's search text, so a search given at opening is visible. yenile()
    // leaves this field alone, and a load that ends does not disturb what is being typed.
    ara_ = new DpxGirdi({.metin = denetleyici_->arama(),
                         .ipucu = QStringLiteral("Fiş no ara"),
                         .onEk = buyutec,
                         .degisti = [this](const QString &metin) {
                             denetleyici_->aramaYazildi(metin);
                         }});
    ara_->setObjectName(QStringLiteral("kasa-gecmis-ara"));
    ara_->setFixedWidth(190);
    d->addWidget(ara_);

    benim_ = new QPushButton(QStringLiteral("Yalnız benim"));
    benim_->setObjectName(QStringLiteral("kasa-gecmis-benim"));
    benim_->setCheckable(true);
    benim_->setCursor(Qt::PointingHandCursor);
    benim_->setStyleSheet(
        QStringLiteral(
            "QPushButton { padding: 4px 12px; border-radius: 13px; border: 1px solid %1; background: %2;"
            " color: %3; } QPushButton:checked { background: %4; border-color: %5; color: %6; }")
            .arg(Tema::stilRengi(Tema::Palet::gri300), Tema::stilRengi(Tema::Palet::beyaz),
                 Tema::stilRengi(Tema::Palet::gri700), Tema::stilRengi(Tema::Palet::mavi100),
                 Tema::stilRengi(Tema::Palet::mavi600), Tema::stilRengi(Tema::Palet::mavi700)));
    // toggled also fires when code sets the button, so a state the controller already has is not
    // sent back as a new query.
    connect(benim_, &QPushButton::toggled, this, [this](bool acik) {
        if (acik != denetleyici_->yalnizBenim())
            denetleyici_->yalnizBenimSec(acik);
    });
    d->addWidget(benim_);

    auto *yenileDugmesi = new DpxDugme({.simge = {0xF2F9},
                                        .eylem = [this] { denetleyici_->listeyiOku(); },
                                        .ipucu = QStringLiteral("Yenile"),
                                        .ic = {8, 7, 8, 7}});
    yenileDugmesi->setObjectName(QStringLiteral("kasa-gecmis-yenile"));
    // The button shows just an icon, so assistive tools get its name from here.
    yenileDugmesi->setAccessibleName(QStringLiteral("Yenile"));
    d->addWidget(yenileDugmesi);

    // Built once and shown or hidden by yenile(), according to the permission and the scope the
    // server reports.
    kapsamNotu_ = yazi(QStringLiteral("Kendi fişleriniz (son 48 saat)"), 12, false, kSoluk);
    kapsamNotu_->setObjectName(QStringLiteral("kasa-gecmis-kapsam-kendi"));
    d->addWidget(kapsamNotu_);
    return cubuk;
}

// The list area is a stack of waiting bar, empty note and scrolling rows; listeyiYenile() adds a
// failure card when there is no page to show.
QWidget *KasaGecmisGorunumu::listeAlaniKur() {
    auto *alan = new QWidget;
    auto *d = dpxDikeyDuzen(alan, 0);
    ilerleme_ = dpxMesgulCizgisi(3);
    ilerleme_->setObjectName(QStringLiteral("kasa-gecmis-ilerleme"));
    QSizePolicy kutu = ilerleme_->sizePolicy();
    // The line keeps its place while hidden, so the rows do not jump when a refresh starts or
    // ends.
    kutu.setRetainSizeWhenHidden(true);
    ilerleme_->setSizePolicy(kutu);
    d->addWidget(ilerleme_);

    auto *yiginKutusu = new QWidget;
    listeYigini_ = new QStackedLayout(yiginKutusu);
    listeBekliyor_ = bekliyor();
    listeYigini_->addWidget(listeBekliyor_);
    listeBos_ = new DpxBos(kFisSimgesi, QStringLiteral("Bu aralıkta fiş yok."));
    listeBos_->setObjectName(QStringLiteral("kasa-gecmis-bos"));
    listeYigini_->addWidget(listeBos_);
    auto *kaydirma = dpxDikeyKaydirma();
    liste_ = new QWidget;
    liste_->setObjectName(QStringLiteral("kasa-gecmis-liste"));
    satirlar_ = dpxDikeyDuzen(liste_, 0);
    kaydirma->setWidget(liste_);
    // The frame's white shows through, not the style's window grey.
    kaydirma->viewport()->setAutoFillBackground(false);
    // Done after setWidget, which switches this fill on.
    kaydirma->widget()->setAutoFillBackground(false);
    listeYigini_->addWidget(kaydirma);
    listeKaydirma_ = kaydirma;
    d->addWidget(yiginKutusu, 1);
    return alan;
}

QWidget *KasaGecmisGorunumu::sayfaCubuguKur() {
    // The kit's labelled pager: the count and page text between the arrows, which stop at both
    // ends and wait while a page loads.
    DpxSayfalama::Ayar a;
    // These settings serve until the first page arrives; the counts and the click action come with
    // ayarla() in yenile().
    a.etiketli = true;
    a.kenar = {14, 8, 14, 10};
    sayfalama_ = new DpxSayfalama(std::move(a));
    sayfalama_->setObjectName(QStringLiteral("kasa-gecmis-sayfa"));
    return sayfalama_;
}

// Runs on every change of the controller or the permissions. It settles the outer page first and
// returns early for the no-permission and failure cards, so the filters, list and pager are
// updated just when they are on show.
void KasaGecmisGorunumu::yenile() {
    KasaGecmisDenetleyici &d = *denetleyici_;
    // Either the sales or the report permission is enough to see the history.
    if (!yetki_.satis && !yetki_.rapor) {
        yigin_->setCurrentWidget(yetkisiz_);
        return;
    }
    // sonHata() returns a value; binding it to a const reference keeps that value alive to the end
    // of the method.
    const std::optional<KsHata> &hata = d.sonHata();
    birak(tumHata_);
    // A refusal (403) or a failure with ucYok() covers the whole view, but just while no page has
    // been loaded. Another failure, a 500 say, leaves the filters usable and shows its card in the
    // list area; with a page loaded, its rows stay.
    if (hata && !d.yuklenen() && (hata->kod() == 403 || hata->ucYok())) {
        QPointer<KasaGecmisDenetleyici> den(&d);
        tumHata_ = ksHataKarti(*hata, [den] {
            if (den)
                den->listeyiOku();
        });
        tumHata_->setObjectName(QStringLiteral("kasa-gecmis-hata"));
        yigin_->addWidget(tumHata_);
        yigin_->setCurrentWidget(tumHata_);
        return;
    }
    yigin_->setCurrentWidget(icerik_);

    araliklar_->setDeger(d.aralik());
    // The filter for one's own receipts is offered with the report permission; without it the
    // scope note below is shown.
    benim_->setVisible(yetki_.rapor);
    {
        // Without the blocker, setChecked would fire toggled and run its handler in the middle of
        // this update.
        const QSignalBlocker sessiz(benim_);
        benim_->setChecked(d.yalnizBenim());
    }
    kapsamNotu_->setVisible(!yetki_.rapor ||
                            (d.yuklenen() && d.yuklenen()->kapsam == QLatin1String("kendi")));
    // The thin line is for loads over a page already shown; the first load has the waiting bar in
    // the list area.
    ilerleme_->setVisible(d.yukleniyor() && d.yuklenen().has_value());
    listeyiYenile();

    const DpxSayfaHesabi h = d.hesap();
    // A single page, or none loaded yet, hides the pager.
    const bool sayfali = d.yuklenen() && h.sayfaSayisi > 1;
    sayfalama_->setVisible(sayfali);
    if (sayfali) {
        QPointer<KasaGecmisDenetleyici> den(&d);
        DpxSayfalama::Ayar a = DpxSayfalama::Ayar::etiketliHesaptan(
            h,
            [den](int n) {
                if (den)
                    den->sayfayaGit(n);
            },
            d.yukleniyor());
        // 137 receipts on page 2 of 7 read "137 fiş · sayfa 2/7". The arguments are numbers, so
        // one filled in cannot bring in a new place marker for the next.
        a.sayim = QStringLiteral("%1 fiş · sayfa %2/%3").arg(h.toplam).arg(h.sayfa).arg(h.sayfaSayisi);
        // The margins are given again because a newly made set of settings replaces the one from
        // sayfaCubuguKur().
        a.kenar = {14, 8, 14, 10};
        sayfalama_->ayarla(std::move(a));
    }
}

// Picks one page of the list's stack, in this order: failure or waiting while nothing is loaded,
// the empty note, then the rows, which are made anew each time.
void KasaGecmisGorunumu::listeyiYenile() {
    KasaGecmisDenetleyici &d = *denetleyici_;
    birak(listeHata_);
    if (!d.yuklenen()) {
        if (const std::optional<KsHata> &hata = d.sonHata()) {
            QPointer<KasaGecmisDenetleyici> den(&d);
            listeHata_ = ksHataKarti(*hata, [den] {
                if (den)
                    den->listeyiOku();
            });
            listeHata_->setObjectName(QStringLiteral("kasa-gecmis-liste-hata"));
            listeYigini_->addWidget(listeHata_);
            listeYigini_->setCurrentWidget(listeHata_);
        } else {
            listeYigini_->setCurrentWidget(listeBekliyor_);
        }
        return;
    }
    const KasaGecmisSayfasi &p = *d.yuklenen();
    // Rows of an earlier page may stay behind the empty note; they are cleared when a page with
    // receipts comes.
    if (p.satirlar.isEmpty()) {
        listeYigini_->setCurrentWidget(listeBos_);
        return;
    }
    // takeAt hands the layout item to the caller, so it is deleted here, while its widget goes
    // through birak because this can run inside that row's own click. The closing stretch has no
    // widget, and birak ignores the null.
    while (QLayoutItem *o = satirlar_->takeAt(0)) {
        QWidget *w = o->widget();
        birak(w);
        delete o;
    }
    // -1 stands for no selection and relies on sale ids not being negative.
    const qint64 seciliId = d.secili().value_or(-1);
    bool ilk = true;
    for (const KasaGecmisSatiri &s : p.satirlar) {
        // Lines go between rows and not before the first: three receipts get two.
        if (!ilk)
            satirlar_->addWidget(ayracCizgisi(false));
        ilk = false;
        // The receipt is captured by copy, since the page it comes from can be replaced while the
        // row still exists.
        satirlar_->addWidget(new GecmisSatiri(s, s.satisId == seciliId, [this, s] { satirTiklandi(s); }));
    }
    // Takes the spare height, so a short list stays at the top with its rows at their own height.
    satirlar_->addStretch(1);
    listeYigini_->setCurrentWidget(listeKaydirma_);
}

namespace {

// The narrow layout's detail window; its panel follows the chosen receipt until it closes.
QCoro::Task<> detayPenceresiAc(QPointer<QWidget> baglam, QWidget *panel) {
    KsPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Fiş detayı");
    ayar.simge = kFisSimgesi;
    ayar.govde = panel;
    ayar.genislik = 460;
    // 48 px less than the program window, within 360 to 620: a height of 600 gives 552, 700 gives
    // 620, and 380 gives 360. If the context is already gone, 620 is used.
    ayar.yukseklik = baglam ? std::clamp(baglam->window()->height() - 48, 360, 620) : 620;
    co_await dpxDiyalogAc(baglam, new KsPencere(std::move(ayar)));
}

} // namespace

void KasaGecmisGorunumu::satirTiklandi(const KasaGecmisSatiri &satir) {
    // A QCoro task runs at once up to its first wait, so the receipt is already open and marked as
    // loading when the panel below is made.
    denetleyici_->fisAc(satir);
    // Side by side, the panel in the view shows the detail; otherwise a second panel on the same
    // controller opens in a window.
    if (!genis())
        detayPenceresiAc(this, new DetayPaneli(this));
}

QCoro::Task<> ksGecmisAc(QWidget *baglam, Kapsayici &oturum, KasaIadeBaslat iadeEt) {
    KasaIadeBaslat eylem;
    // Without a return action, eylem stays empty, and iadeEylemi() then offers no return button.
    if (iadeEt) {
        QPointer<QWidget> pencereBaglami(baglam);
        eylem = [pencereBaglami, iadeEt](KasaFisDetayi detay) {
            // The topmost dialog is asked to close before the return starts. The guard covers a
            // context widget destroyed in the meantime; the return is started in either case.
            if (pencereBaglami)
                if (DpxDiyalogKatmani *ustteki = DpxDiyalogKatmani::enUstteki(pencereBaglami->window()))
                    ustteki->kapat({});
            iadeEt(std::move(detay));
        };
    }
    KsPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Fiş geçmişi");
    ayar.simge = kFisSimgesi;
    ayar.govde = new KasaGecmisGorunumu(oturum, std::move(eylem), QString());
    // A program window smaller than the frame gets a smaller frame (narrower: the list alone), so
    // neither its bottom nor its close button falls outside the window.
    ayar.genislik = baglam ? std::clamp(baglam->window()->width() - 48, 360, 1000) : 1000;
    // Same rule as for the width: a program window 700 high gives 652, one of 800 is held at 700,
    // and one of 400 at 360.
    ayar.yukseklik = baglam ? std::clamp(baglam->window()->height() - 48, 360, 700) : 700;
    co_await dpxDiyalogAc(baglam, new KsPencere(std::move(ayar)));
}

} // namespace tarvix

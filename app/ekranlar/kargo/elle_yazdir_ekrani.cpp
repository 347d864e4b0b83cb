/*
 * Builds the manual label printing screen and runs its print dialogs: a scan card, a card of new
 * orders and a card of past prints. State lives in the controller d_: input goes there, its
 * degisti signal runs yenile(), and bolumKoy() rebuilds a section when its signature string has
 * moved, so a builder input missing from the signature would leave that section stale. The
 * constructor lays out the fixed frame with empty holders, and the section builders fill them.
 * Printing runs in coroutines that wait for a dialog and check that the screen still exists before
 * touching it again.
 */
#include "app/ekranlar/kargo/elle_yazdir_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/elle_yazdir_denetleyici.h"
#include "app/ekranlar/kargo/etiket/etiket_yazdir_penceresi.h"
#include "app/ekranlar/kargo/etiket/ke_serit.h"
#include "app/ekranlar/kargo/ke_cip.h"
#include "app/ekranlar/kargo/ke_metinler.h"
#include "app/ekranlar/kargo/ke_parcalar.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/yazdirma/oto/baski_hata_metni.h"
#include "app/yazdirma/oto/baski_kayitlari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// Compared with the width of the whole screen, margins included: 1099 px still stacks the two
// cards, 1100 px puts them side by side.
constexpr int kYanYanaEsik = 1100;
// Width of the scan card when side by side. At the 1100 px threshold the orders card is left with
// 1100 - 40 (side margins) - 360 - 14 (gap) = 686 px, less whatever the scroll area itself takes.
constexpr int kBarkodGenisligi = 360;

// The label has no parent yet; the layout it is added to gives it one. Wrapping is on, so a caller
// that needs a single line turns it off again, as yeniAlt() does for the selection count.
QLabel *yazi(const QString &metin, int px, QRgb renk, QFont::Weight agirlik = QFont::Normal) {
    auto *l = dpxPikselEtiketi(metin, px, agirlik, renk, nullptr);
    l->setWordWrap(true);
    return l;
}

QVBoxLayout *dikey(QWidget *w, QMargins kenar = {}, int aralik = 10) {
    auto *d = dpxDikeyDuzen(w, aralik, kenar);
    return d;
}

// An empty holder for a section that changes. The holder stays in its card for good and serves as
// the key in imzalar_, while bolumKoy() exchanges what is inside it.
QWidget *bosYer() {
    auto *w = new QWidget;
    dikey(w, {}, 0);
    return w;
}

// A row of chips that wraps.
QWidget *cipSirasi(const QList<QWidget *> &cipler) {
    auto *w = new QWidget;
    auto *d = new SarmaliDuzen(6, 6, false, w);
    for (QWidget *c : cipler)
        d->addWidget(c);
    return w;
}

// The check box of a row, drawn in the table.
DpxParca kutucuk(bool isaretli, bool etkin, std::function<void()> cevir) {
    DpxParca p = DpxParca::ozel(QSizeF(16, 16), [isaretli, etkin](QPainter &r, const QRectF &a) {
        r.setRenderHint(QPainter::Antialiasing);
        // The half pixel inset puts the 1 px border on whole pixels: a 16 x 16 cell at the origin
        // gives a box from 0.5 to 15.5, and the tick then runs (4.5, 8), (7.5, 11.5), (12, 4.5).
        const QRectF k = a.adjusted(0.5, 0.5, -0.5, -0.5);
        r.setPen(QPen(QColor::fromRgba(isaretli && etkin ? mavi600 : gri300), 1));
        r.setBrush(QColor::fromRgba(isaretli ? (etkin ? mavi600 : gri300) : (etkin ? beyaz : gri100)));
        r.drawRoundedRect(k, 4, 4);
        if (isaretli) {
            r.setPen(QPen(QColor::fromRgba(beyaz), 2));
            r.drawLine(QPointF(k.left() + 4, k.center().y()), QPointF(k.left() + 7, k.bottom() - 4));
            r.drawLine(QPointF(k.left() + 7, k.bottom() - 4), QPointF(k.right() - 3.5, k.top() + 4));
        }
    });
    // A disabled box gets no action at all, so clicking the row of an order that can't be printed
    // changes no choice. std::get relies on DpxParca::ozel having filled the Ozel alternative and
    // would throw on another one.
    if (etkin)
        std::get<DpxParca::Ozel>(p.icerik).eylem = std::move(cevir);
    return p;
}

// A missing tracking number outranks everything else: the cell then shows that pill alone, even if
// the order carries a print record. Otherwise it shows the print state, followed by the label
// count when there is more than one.
DpxHucre etiketDurumu(const YeniSiparis &y) {
    if (!y.takipVar) {
        DpxParca p = DpxParca::pill(kePill(QStringLiteral("Takip no yok"), KeTon::kirmizi));
        std::get<DpxParca::Pill>(p.icerik).ipucu = QStringLiteral(
            "Kargo takip numarası oluşmadan etiket basılamaz (Hepsiburada'da paketlenince gelir).");
        return DpxHucre::satirlar({{p}});
    }
    DpxHucreSatiri satir;
    if (!y.basim) {
        satir << DpxParca::pill(kePill(QStringLiteral("Basılmadı"), KeTon::mavi));
    } else {
        const QString m = basimMetni(*y.basim);
        DpxParca p = DpxParca::metin(m, {.renk = QColor::fromRgba(gri500)});
        std::get<DpxParca::Metin>(p.icerik).ipucu = QStringLiteral("Daha önce basıldı: ") + m;
        satir << p;
    }
    // One label is the normal case and gets no pill; an order with three shows "3 etiket" beside
    // its print state.
    if (y.etiketSayisi > 1)
        satir << DpxParca::pill(kePill(QStringLiteral("%1 etiket").arg(y.etiketSayisi), KeTon::gri));
    return DpxHucre::satirlar({satir});
}

} // namespace

// d_ gets this screen as its QObject parent, so it lives exactly as long as the screen, and a
// coroutine that finds the screen gone must not use d_ either.
ElleYazdirEkrani::ElleYazdirEkrani(Kapsayici &oturum, QString kanal, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(new ElleYazdirDenetleyici(oturum, std::move(kanal), this)) {
    setObjectName(QStringLiteral("elleYazdirEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    auto *duzen = dikey(this, {20, 16, 20, 0}, 0);
    duzen->addWidget(keEtiketBasligi(
        oturum, QStringLiteral("elle"),
        QStringLiteral("Seçtiğiniz siparişlerin ya da okuttuğunuz barkodların etiketini "
                       "bu bilgisayarın yazıcısından basın."),
        [this] { d_->tazele(); }, this));
    // The holder keeps its 2 px height when yenile() hides the bar inside it, so the cards below
    // don't jump each time a read starts or ends.
    auto *ilerlemeYeri = new QWidget(this);
    ilerlemeYeri->setFixedHeight(2);
    auto *bar = dpxMesgulCizgisi(2, ilerlemeYeri);
    bar->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; }"
                                      "QProgressBar::chunk { background: %1; }")
                           .arg(Tema::stilRengi(mavi600)));
    dikey(ilerlemeYeri, {}, 0)->addWidget(bar);
    ilerleme_ = bar;
    duzen->addSpacing(8);
    duzen->addWidget(ilerlemeYeri);
    duzen->addSpacing(8);

    const KargoEtiketYetki yetki = d_->yetki();
    // Returning here leaves the content, the cards and the scan field unbuilt and connects neither
    // F5 nor degisti. The tests on icerik_, kartSirasi_ and barkod_ in yenile(), duzenle() and
    // showEvent() exist for this case, since show and resize events still arrive.
    if (!yetki.gorebilir) {
        duzen->addWidget(
            new DpxBos({.simge = Ikon{0xf023},
                        .baslik = QStringLiteral("Yetki gerekli"),
                        .metin = QStringLiteral(
                            "Siparişleri ve etiketleri görmek için sipariş görüntüleme yetkisi gerekir.")},
                       this));
        duzen->addStretch(1);
        return;
    }

    auto *kaydirma = dpxKaydirmaAlani(this);
    icerik_ = new QWidget;
    icerik_->setObjectName(QStringLiteral("govde"));
    auto *govde = dikey(icerik_, {0, 0, 0, 20}, 14);
    // Seeing and printing are separate rights. Without the second one the lists still work, but
    // the scan field is read only, the switch has no handler, the row boxes are inert and the
    // print buttons are disabled or left out.
    if (!yetki.basabilir) {
        auto *s =
            new KeSerit({.ton = KeSeritIcerigi::Ton::amber,
                         .baslik = QStringLiteral("Etiket basma yetkiniz yok"),
                         .govde = QStringLiteral("Listeleri görebilirsiniz; yazdırmak için sipariş düzenleme "
                                                 "yetkisi gerekir (Ayarlar > Kullanıcı Grupları).")},
                        icerik_);
        s->setObjectName(QStringLiteral("yetkiSeridi"));
        govde->addWidget(s);
    }

    // The scan card.
    auto *barkodGovde = new QWidget;
    auto *bg = dikey(barkodGovde, {16, 12, 16, 14}, 10);
    auto *barkodSimgesi = new IkonEtiketi(Ikon{0xf02a}, 14, QColor::fromRgba(gri500));
    barkod_ = new DpxGirdi({.ipucu = QStringLiteral("Kargo barkodu, takip no ya da sipariş no"),
                            .saltOkunur = !yetki.basabilir,
                            .esAralikli = true,
                            .onEk = barkodSimgesi,
                            .enter =
                                [this] {
                                    okutuldu();
                                }},
                           barkodGovde);
    barkod_->setObjectName(QStringLiteral("barkodAlani"));
    bg->addWidget(barkod_);
    bg->addWidget(
        yazi(QStringLiteral("Okutup Enter'a basın. Kanal otomatik bulunur; birden fazla sipariş eşleşirse "
                            "numaranın tamamını okutun."),
             12, gri500));
    auto *hemen = new QWidget;
    auto *hd = dpxYatayDuzen(hemen, 10);
    auto *hm = new QVBoxLayout;
    hm->setSpacing(2);
    hm->addWidget(yazi(QStringLiteral("Okutunca hemen bas"), 13, gri900, QFont::DemiBold));
    auto *hemenMetni = yazi(QString(), 12, gri500);
    // Kept because yenile() rewrites this text with the state of the switch; the label is part of
    // the fixed frame and has no signature of its own.
    hemenBasMetni_ = hemenMetni;
    hm->addWidget(hemenMetni);
    hd->addLayout(hm, 1);
    // Without the print right the switch gets an empty function, so the question in
    // hemenBasDegistir() can't be reached from it.
    hemenBas_ =
        new DpxAnahtar(false,
                       yetki.basabilir ? std::function<void(bool)>([this](bool a) { hemenBasDegistir(a); })
                                       : std::function<void(bool)>(),
                       hemen);
    hemenBas_->setObjectName(QStringLiteral("hemenBasAnahtari"));
    hd->addWidget(hemenBas_, 0, Qt::AlignVCenter);
    bg->addWidget(hemen);
    kuyrukYeri_ = bosYer();
    bg->addWidget(kuyrukYeri_);
    bg->addStretch(1);
    barkodKart_ = keKart(Ikon{0xf02a}, QStringLiteral("Barkodla yazdır"), QString(), {}, barkodGovde);

    // The new-orders card.
    auto *yeniGovdeW = new QWidget;
    auto *yg = dikey(yeniGovdeW, {16, 12, 16, 14}, 10);
    ciplerYeri_ = bosYer();
    yg->addWidget(ciplerYeri_);
    auto *aramaSatiri = new QHBoxLayout;
    aramaSatiri->setSpacing(10);
    arama_ = new DpxGirdi({.ipucu = QStringLiteral("Sipariş no ya da alıcı ara"),
                           .onEk = new IkonEtiketi(Ikon{0xf002}, 12, QColor::fromRgba(gri400)),
                           .degisti =
                               [this](const QString &m) {
                                   d_->aramaAyarla(m);
                               }},
                          yeniGovdeW);
    arama_->setObjectName(QStringLiteral("aramaAlani"));
    aramaSatiri->addWidget(arama_, 1);
    // The box starts ticked to agree with the controller, whose yalnizBasilmamis_ starts as true.
    // yenile() never writes this box, so changing one starting value without the other would make
    // the box and the list disagree.
    yalniz_ = new DpxOnayKutusu(
        true, QStringLiteral("Yalnız basılmamışlar"), QString(),
        [this](bool a) { d_->yalnizBasilmamisAyarla(a); }, yeniGovdeW);
    yalniz_->setFixedWidth(190);
    aramaSatiri->addWidget(yalniz_);
    yg->addLayout(aramaSatiri);
    yeniGovdeYeri_ = bosYer();
    yg->addWidget(yeniGovdeYeri_);
    yeniAltYeri_ = bosYer();
    yg->addWidget(yeniAltYeri_);
    yeniKart_ = keKart(
        Ikon{0xf07a}, QStringLiteral("Yeni siparişler"),
        QStringLiteral("etiketi basılmayı bekleyenler · en eski önce"), [this] { d_->listeyiYenile(); },
        yeniGovdeW);

    // New orders and the scan card side by side from 1100 px, else stacked with the scan first.
    auto *sira = new QWidget(icerik_);
    kartSirasi_ = new QBoxLayout(QBoxLayout::LeftToRight, sira);
    kartSirasi_->setContentsMargins(0, 0, 0, 0);
    kartSirasi_->setSpacing(14);
    govde->addWidget(sira);

    // The history card.
    auto *gecmisW = new QWidget;
    auto *gd = dikey(gecmisW, {16, 12, 16, 14}, 10);
    gecmisCiplerYeri_ = bosYer();
    gd->addWidget(gecmisCiplerYeri_);
    gecmisGovdeYeri_ = bosYer();
    gd->addWidget(gecmisGovdeYeri_);
    govde->addWidget(keKart(
        Ikon{0xf1da}, QStringLiteral("Basım geçmişi"),
        QStringLiteral("son 200 · web, masaüstü ve otomatik basımlar"), [this] { d_->gecmisiYenile(); },
        gecmisW));
    govde->addStretch(1);
    kaydirma->setWidget(icerik_);
    duzen->addWidget(kaydirma, 1);

    keF5(this, [this] { d_->tazele(); });
    connect(d_, &ElleYazdirDenetleyici::degisti, this, &ElleYazdirEkrani::yenile);
    // duzenle() and yenile() come last because they use the cards and holders created above. The
    // width may not be final yet, so duzenle() only has to place the cards somehow here;
    // resizeEvent() corrects the arrangement later.
    yanYana_ = false;
    duzenle();
    yenile();
}

// Nothing to release by hand: the widgets and d_ are children in the Qt object tree and go with
// the screen.
ElleYazdirEkrani::~ElleYazdirEkrani() = default;

// Each time the screen is shown the scan field takes the focus, so a barcode can be scanned
// without a click first. Where the field was never built, the screen takes the focus itself.
void ElleYazdirEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (barkod_)
        barkod_->alan()->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void ElleYazdirEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    duzenle();
}

// Places the orders card and the scan card for the current width. It runs on each resize, so it
// returns early unless the threshold was crossed.
void ElleYazdirEkrani::duzenle() {
    if (!kartSirasi_)
        return;
    const bool yanYana = width() >= kYanYanaEsik;
    // The count matters on the first call: yanYana_ is false and a narrow screen also gives false,
    // but the layout is still empty, so without this test the cards would never be placed.
    if (yanYana == yanYana_ && kartSirasi_->count() == 2)
        return;
    yanYana_ = yanYana;
    // Both cards are taken out first because their order differs: orders then scan side by side,
    // scan then orders when stacked. On the first call neither is in the layout and this does
    // nothing.
    kartSirasi_->removeWidget(yeniKart_);
    kartSirasi_->removeWidget(barkodKart_);
    if (yanYana) {
        kartSirasi_->setDirection(QBoxLayout::LeftToRight);
        barkodKart_->setFixedWidth(kBarkodGenisligi);
        kartSirasi_->addWidget(yeniKart_, 1, Qt::AlignTop);
        kartSirasi_->addWidget(barkodKart_, 0, Qt::AlignTop);
    } else {
        kartSirasi_->setDirection(QBoxLayout::TopToBottom);
        // setFixedWidth() sets both the minimum and the maximum, so both have to be undone, or the
        // stacked scan card would stay 360 px wide.
        barkodKart_->setMinimumWidth(0);
        barkodKart_->setMaximumWidth(QWIDGETSIZE_MAX);
        kartSirasi_->addWidget(barkodKart_);
        kartSirasi_->addWidget(yeniKart_);
    }
}

// Rebuilds one section, through the given builder, when its signature differs from the one it was
// last built with. This keeps scroll positions and half finished clicks in sections that a change
// elsewhere doesn't concern. A builder may return null for a section with nothing to show.
void ElleYazdirEkrani::bolumKoy(QWidget *yer, const QString &imza, QWidget *(ElleYazdirEkrani::*kur)()) {
    // The contains() test is needed because value() gives an empty string for an unknown holder: a
    // section whose first signature is empty would otherwise count as already built.
    if (imzalar_.contains(yer) && imzalar_.value(yer) == imza)
        return;
    imzalar_.insert(yer, imza);
    keBolumuDegistir(yer, (this->*kur)());
}

// Runs on each degisti, so it has to stay cheap when little has moved: it puts together a
// signature per section and leaves the rebuilding to bolumKoy().
void ElleYazdirEkrani::yenile() {
    if (!icerik_)
        return;
    ilerleme_->setVisible(d_->herhangiYukleniyor());
    const bool basabilir = d_->yetki().basabilir;
    // The shown channel belongs to the signature because it decides which chip is drawn as active,
    // even when no badge has changed.
    QStringList c{d_->kanal()};
    for (const auto &[kod, ad] : d_->kanallar()) {
        const KanalRozeti r = d_->rozet(kod);
        c << kod << ad << r.metin << r.ipucu << QString::number(r.uyari);
    }
    bolumKoy(ciplerYeri_, c.join(u'\x1f'), &ElleYazdirEkrani::cipler);
    // For the footer: the numbers its print button will send and how many were printed before. The
    // table gets its own list of ticks below.
    const QString secim = d_->seciliNolar().join(u',') + u'|' + QString::number(d_->seciliOncedenBasilan());
    const QString liste = d_->kanal() + u'|' + d_->listeImzasi() + u'|' +
                          QString::number(d_->yalnizBasilmamis()) + u'|' + d_->arama() + u'|' +
                          QString::number(basabilir);
    // Ticks are collected over the whole list, not just the visible rows. The search text and the
    // filter are already in liste, so together these cover everything the table draws its boxes
    // from.
    QStringList secilenler;
    if (const YeniSiparisListesi *l = d_->liste())
        for (const YeniSiparis &y : l->ogeler)
            if (d_->secili(y.siparisNo))
                secilenler << y.siparisNo;
    bolumKoy(yeniGovdeYeri_, liste + u'|' + secilenler.join(u','), &ElleYazdirEkrani::yeniGovde);
    bolumKoy(yeniAltYeri_, liste + u'|' + secim, &ElleYazdirEkrani::yeniAlt);
    hemenBas_->setDeger(d_->hemenBas());
    // The cast holds because the constructor stored a label made by yazi() here.
    static_cast<QLabel *>(hemenBasMetni_)
        ->setText(d_->hemenBas()
                      ? QStringLiteral("Açık: her okutma tek etiket olarak hemen basılır.")
                      : QStringLiteral(
                            "Kapalı: okuttuklarınız aşağıda birikir, \"Yazdır\" ile tek seferde basılır."));
    // The mode is in the signature because kuyrukParcasi() returns nothing while immediate
    // printing is on; the queue alone wouldn't bring the section back when it is switched off.
    bolumKoy(kuyrukYeri_,
             d_->kuyruk().join(u'\x1f') + u'|' + QString::number(d_->hemenBas()) + QString::number(basabilir),
             &ElleYazdirEkrani::kuyrukParcasi);
    // The channel codes and names count for the table as well as the chips: gecmisGovde() looks a
    // name up from them when a record has none of its own. The print right decides whether rows
    // get a button.
    QStringList g{d_->gecmisImzasi(), QString::number(basabilir)};
    for (const auto &[kod, ad] : d_->kanallar())
        g << kod << ad;
    bolumKoy(gecmisCiplerYeri_, g.join(u'\x1f'), &ElleYazdirEkrani::gecmisCipleri);
    bolumKoy(gecmisGovdeYeri_, g.join(u'\x1f'), &ElleYazdirEkrani::gecmisGovde);
}

// --- new orders --------------------------------------------------------------------------------

QWidget *ElleYazdirEkrani::cipler() {
    QList<QWidget *> l;
    for (const auto &[kod, ad] : d_->kanallar()) {
        const KanalRozeti r = d_->rozet(kod);
        auto *c = new KeCip(ad, kod == d_->kanal(), [this, k = kod] { d_->kanalSec(k); },
                            {.metin = r.yukleniyor ? QString() : r.metin, .uyari = r.uyari});
        c->setObjectName(QStringLiteral("kanal:") + kod);
        c->setToolTip(r.ipucu);
        l << c;
    }
    return cipSirasi(l);
}

// The cases are tested in order: no list yet (an error line with retry, or a spinner), a list
// without orders, a list whose orders are all hidden by filter or search, and finally the table. A
// list that is there wins over a read error.
QWidget *ElleYazdirEkrani::yeniGovde() {
    const YeniSiparisListesi *liste = d_->liste();
    if (!liste) {
        const QString hata = d_->listeHatasi();
        if (!hata.isEmpty())
            return new KeHataSatiri(hata, [this] { d_->listeyiYenile(); });
        auto *w = new QWidget;
        dikey(w, {0, 16, 0, 16}, 0)->addWidget(DpxDonenSimge::halka(w), 0, Qt::AlignHCenter);
        return w;
    }
    if (liste->ogeler.isEmpty()) {
        // An empty list has two meanings. With the filter on and 12 orders counted as printed, the
        // text says that all 12 are done and how to see them; with none printed there is simply
        // nothing to print.
        if (d_->yalnizBasilmamis() && liste->basilmis > 0)
            return keBosSatir(
                QStringLiteral("Bütün yeni siparişlerin etiketi basılmış (%1). Basılmışları görmek için "
                               "\"Yalnız basılmamışlar\"ı kapatın.")
                    .arg(liste->basilmis));
        return keBosSatir(kargoKanalAdi(d_->kanal()) +
                          QStringLiteral(" için etiketi basılacak yeni sipariş yok."));
    }
    const QList<YeniSiparis> gorunen = d_->gorunenler();
    // The list has orders but none is visible. With the filter on and a blank search, spaces
    // included, the filter must have hidden them; in the other cases the search is named as the
    // reason.
    if (gorunen.isEmpty())
        return keBosSatir(
            !d_->yalnizBasilmamis() || !d_->arama().trimmed().isEmpty()
                ? QStringLiteral("Aramaya uyan sipariş yok.")
                : QStringLiteral("Bütün yeni siparişlerin etiketi basılmış. Basılmışları görmek için "
                                 "\"Yalnız basılmamışlar\"ı kapatın."));
    auto *t = new DpxTablo({DpxSutun::sabit(QString(), 44), DpxSutun::esnek(QStringLiteral("Sipariş No"), 2),
                            DpxSutun::sabit(QStringLiteral("Tarih"), 130),
                            DpxSutun::esnek(QStringLiteral("Alıcı"), 2),
                            DpxSutun::esnek(QStringLiteral("Etiket"), 2)},
                           680);
    t->setObjectName(QStringLiteral("siparisTablosu"));
    const bool basabilir = d_->yetki().basabilir;
    QList<DpxSatir> satirlar;
    QList<double> opaklik;
    for (const YeniSiparis &y : gorunen) {
        // Copied so that the box's action keeps its own number; the row it comes from may be gone
        // by the time of the click.
        const QString no = y.siparisNo;
        satirlar << DpxSatir{DpxHucre::parca(kutucuk(y.takipVar && d_->secili(no), y.takipVar && basabilir,
                                                     [this, no] { d_->secimDegistir(no); })),
                             DpxHucre::metin(no, {.agirlik = QFont::DemiBold}),
                             y.tarih.isEmpty() ? QStringLiteral("—") : bsTarihSaat(y.tarih),
                             y.alici.isEmpty() ? QStringLiteral("—") : y.alici, etiketDurumu(y)};
        // Exactly one value per row, in row order, since the table gets rows and opacities as two
        // separate lists. A missing tracking number fades more than an earlier print and is tested
        // first.
        opaklik << (!y.takipVar ? 0.5 : y.basim ? 0.62 : 1.0);
    }
    t->satirlariAyarla(satirlar, std::nullopt, opaklik);
    return t;
}

// Builds the line under the table: the selection count, the links and the print button. Without a
// list there is nothing to choose from, so the line is left out.
QWidget *ElleYazdirEkrani::yeniAlt() {
    const YeniSiparisListesi *liste = d_->liste();
    if (!liste)
        return nullptr;
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, 12, {0, 4, 0, 0});
    const QList<QString> nolar = d_->seciliNolar();
    // A part of the selection, not an addition to it: 5 chosen orders of which 2 were printed give
    // "5 sipariş seçili (2 tanesi daha önce basıldı)".
    const int a = d_->seciliOncedenBasilan();
    QString metin = QStringLiteral("%1 sipariş seçili").arg(nolar.size());
    if (a >= 1)
        metin += QStringLiteral(" (%1 tanesi daha önce basıldı)").arg(a);
    auto *m = yazi(metin, 13, gri700);
    m->setObjectName(QStringLiteral("secimMetni"));
    m->setWordWrap(false);
    d->addWidget(m);
    d->addWidget(new DpxBaglanti(QStringLiteral("Basılmamışları seç"), [this] { d_->basilmamislariSec(); }));
    d->addWidget(new DpxBaglanti(QStringLiteral("Seçimi temizle"), [this] { d_->secimiTemizle(); }));
    if (liste->fazla)
        d->addWidget(yazi(QStringLiteral("İlk 100 sipariş listeleniyor (en eski önce)."), 12, gri500));
    d->addStretch(1);
    const bool basabilir = d_->yetki().basabilir;
    // The button carries the channel and numbers it was built with, so it prints what its caption
    // counts. Both are in the footer's signature, and a new choice therefore produces a new
    // button.
    auto *b =
        new DpxDugme({.etiket = nolar.isEmpty() ? QStringLiteral("Seçilileri yazdır")
                                                : QStringLiteral("Seçilileri yazdır (%1)").arg(nolar.size()),
                      .simge = Ikon{0xf02f},
                      .birincil = true,
                      .eylem = [this, k = d_->kanal(), nolar, a] {
                          seciliYazdir(k, nolar, a);
                      }});
    b->setObjectName(QStringLiteral("seciliYazdirDugmesi"));
    b->setEnabled(basabilir && !nolar.isEmpty());
    if (!basabilir)
        b->setToolTip(QStringLiteral("Etiket basma yetkiniz yok"));
    d->addWidget(b);
    return w;
}

// The arguments are taken by value because the coroutine outlives the click: the button or history
// row that started it may be replaced while the dialog is open, and references into it would
// dangle.
QCoro::Task<> ElleYazdirEkrani::seciliYazdir(QString kanal, QList<QString> nolar, int oncekiBasilan) {
    if (nolar.isEmpty())
        co_return;
    QPointer<ElleYazdirEkrani> ben(this);
    d_->kanaliSabitle();
    const QString ek =
        oncekiBasilan >= 1 ? QStringLiteral("(%1 tanesi daha önce basıldı)").arg(oncekiBasilan) : QString();
    const std::optional<EtiketYazdirSonucu> sonuc =
        co_await etiketYazdirPenceresi(this, oturum_, std::move(kanal), std::move(nolar), ek);
    // The screen may have been closed during the wait, so ben is tested before d_. Without a
    // result the lists are left as they are.
    if (ben && sonuc)
        d_->tazele();
}

// --- the scan card ------------------------------------------------------------------------------

QWidget *ElleYazdirEkrani::kuyrukParcasi() {
    // Immediate printing hides the section without touching the queue itself.
    if (d_->hemenBas())
        return nullptr;
    const QList<QString> &k = d_->kuyruk();
    if (k.isEmpty())
        return keBosSatir(QStringLiteral("Henüz numara okutulmadı."));
    auto *w = new QWidget;
    auto *d = dikey(w, {}, 10);
    QList<QWidget *> cipler;
    for (const QString &no : k) {
        auto *c = new QWidget;
        c->setObjectName(QStringLiteral("kuyrukCipi"));
        c->setAttribute(Qt::WA_StyledBackground);
        // The selector by object name keeps the grey, rounded background on the chip; a bare rule
        // would also be inherited by the label and the link inside it.
        c->setStyleSheet(QStringLiteral("#kuyrukCipi { background: %1; border-radius: 13px; }")
                             .arg(Tema::stilRengi(gri100)));
        auto *cd = dpxYatayDuzen(c, 4, {10, 3, 4, 3});
        auto *l = dpxPikselEtiketi(no, 12, QFont::Medium, gri800, c);
        QFont f = l->font();
        f.setFamily(QStringLiteral("monospace"));
        l->setFont(f);
        cd->addWidget(l);
        cd->addWidget(new DpxBaglanti(
            QStringLiteral("×"), [this, no] { d_->kuyruktanCikar(no); }, c));
        cipler << c;
    }
    d->addWidget(cipSirasi(cipler));
    auto *alt = new QHBoxLayout;
    alt->addWidget(new DpxBaglanti(QStringLiteral("Temizle"), [this] { d_->kuyruguTemizle(); }));
    alt->addStretch(1);
    auto *b = new DpxDugme({.etiket = QStringLiteral("Yazdır (%1)").arg(k.size()),
                            .simge = Ikon{0xf02f},
                            .birincil = true,
                            .eylem = [this] {
                                kuyruguYazdir();
                            }});
    b->setObjectName(QStringLiteral("kuyrukYazdirDugmesi"));
    b->setEnabled(d_->yetki().basabilir);
    alt->addWidget(b);
    d->addLayout(alt);
    return w;
}

void ElleYazdirEkrani::okutuldu() {
    const QString metin = barkod_->metin();
    // Cleared before the result is known, so the next scan starts in an empty field and can't be
    // appended to this one.
    barkod_->setMetin(QString());
    const QString no = metin.trimmed();
    switch (d_->okutuldu(metin)) {
    case ElleYazdirDenetleyici::Okutma::bos:
    case ElleYazdirDenetleyici::Okutma::mesgul: // a scan while a dialog is open is dropped
        break;
    case ElleYazdirDenetleyici::Okutma::yetkiYok:
        dpxBildirim(this, QStringLiteral("Etiket basma yetkiniz yok"),
                    {.alt = QStringLiteral("Sipariş düzenleme yetkisi gerekir."), .hata = true});
        break;
    case ElleYazdirDenetleyici::Okutma::zatenVar:
        dpxBildirim(this, QStringLiteral("Bu numara zaten listede"), {.alt = no});
        break;
    case ElleYazdirDenetleyici::Okutma::sinirda:
        dpxBildirim(this, QStringLiteral("En fazla 100 numara biriktirilebilir"), {.hata = true});
        break;
    case ElleYazdirDenetleyici::Okutma::eklendi:
        break;
    case ElleYazdirDenetleyici::Okutma::hemenBas:
        // Returns rather than breaks: the dialog is opening, and hemenBasYazdir() gives the focus
        // back to the field after it has closed.
        hemenBasYazdir(no);
        return;
    }
    barkod_->alan()->setFocus(Qt::OtherFocusReason);
}

// Prints a single scanned number through the barcode dialog. The busy state spans the whole wait,
// which is what makes okutuldu() drop scans arriving in the meantime.
QCoro::Task<> ElleYazdirEkrani::hemenBasYazdir(QString no) {
    QPointer<ElleYazdirEkrani> ben(this);
    d_->mesgulAyarla(true);
    std::optional<EtiketYazdirSonucu> sonuc;
    // Exceptions are swallowed so that the lines after the wait are reached. If one escaped, the
    // busy state would stay set and later scans would go on being dropped. sonuc then stays empty
    // and counts as no result.
    try {
        QList<QString> nolar{no};
        sonuc = co_await barkodlaYazdirPenceresi(this, oturum_, std::move(nolar), true);
    } catch (...) {
    }
    if (!ben)
        co_return;
    if (sonuc)
        d_->tazele();
    d_->mesgulAyarla(false);
    barkod_->alan()->setFocus(Qt::OtherFocusReason);
}

// Prints the whole queue in one dialog. The busy test stops a second print from starting on top of
// an open one, whichever card opened it through the barcode dialog.
QCoro::Task<> ElleYazdirEkrani::kuyruguYazdir() {
    if (d_->kuyruk().isEmpty() || d_->mesgul())
        co_return;
    QPointer<ElleYazdirEkrani> ben(this);
    d_->mesgulAyarla(true);
    std::optional<EtiketYazdirSonucu> sonuc;
    try {
        // The dialog gets a copy, so the controller's queue stays intact until kuyrukSonucu()
        // decides what happens to it.
        QList<QString> nolar = d_->kuyruk();
        sonuc = co_await barkodlaYazdirPenceresi(this, oturum_, std::move(nolar));
    } catch (...) {
    }
    if (!ben)
        co_return;
    // Called even with an empty result, unlike the reload in the other print paths: the controller
    // is the one to tell a finished print from a dialog that gave nothing back.
    d_->kuyrukSonucu(sonuc);
    d_->mesgulAyarla(false);
}

// Switching off takes effect at once; switching on asks first, because from then on each scan goes
// to the printer without a question. The controller's value changes only after a yes.
QCoro::Task<> ElleYazdirEkrani::hemenBasDegistir(bool acik) {
    if (!acik) {
        d_->hemenBasAyarla(false);
        co_return;
    }
    QPointer<ElleYazdirEkrani> ben(this);
    DpxOnayAyari soru{
        .metin = QStringLiteral("Her okutmada etiket sormadan yazıcıya gönderilir."),
        .maddeler = {
            QStringLiteral("Kâğıt harcar; yanlış okutulan barkodun etiketi de basılır."),
            QStringLiteral("Uyarı, eksik bilgi, daha önce basılmış ya da otomatik yazdırmadaki sipariş varsa "
                           "pencere onayınızı bekler."),
            QStringLiteral("Yazıcı: bu oturumda son seçilen, yoksa bu bilgisayarın etiket yazıcısı.")}};
    const QString baslik = QStringLiteral("Okutunca hemen basılsın mı?");
    const bool evet = co_await dpxOnay(this, baslik, QStringLiteral("Aç"), soru);
    // The order of the tests matters: isVisible() reads the screen itself and may be called only
    // once ben has shown that it still exists. If the user has moved to another screen meanwhile,
    // the yes is not applied.
    if (!evet || !ben || !isVisible())
        co_return;
    d_->hemenBasAyarla(true);
    barkod_->alan()->setFocus(Qt::OtherFocusReason);
}

// --- history ------------------------------------------------------------------------------------

QWidget *ElleYazdirEkrani::gecmisCipleri() {
    QList<QWidget *> l;
    l << new KeCip(QStringLiteral("Tümü"), d_->gecmisKanali().isEmpty(),
                   [this] { d_->gecmisKanaliSec(QString()); });
    for (const auto &[kod, ad] : d_->kanallar())
        l << new KeCip(ad, d_->gecmisKanali() == kod, [this, k = kod] { d_->gecmisKanaliSec(k); });
    return cipSirasi(l);
}

QWidget *ElleYazdirEkrani::gecmisGovde() {
    const SaglayiciDurumu<QList<BasimGecmisiSatiri>> *g = d_->gecmis();
    // Rows that are there are shown even if the state also holds an error; the error line is for a
    // read that has ended with no value at all. Anything else without a value shows the spinner.
    if (!g || !g->deger) {
        if (g && !g->yukleniyor && g->hata)
            return new KeHataSatiri(baskiHataMetni(g->hata), [this] { d_->gecmisiYenile(); });
        auto *w = new QWidget;
        dikey(w, {0, 16, 0, 16}, 0)->addWidget(DpxDonenSimge::halka(w), 0, Qt::AlignHCenter);
        return w;
    }
    if (g->deger->isEmpty())
        return keBosSatir(QStringLiteral("Henüz basım kaydı yok."));
    auto *t = new DpxTablo(
        {DpxSutun::sabit(QStringLiteral("Kanal"), 120), DpxSutun::esnek(QStringLiteral("Sipariş No"), 2),
         DpxSutun::sabit(QStringLiteral("Basım"), 70, true),
         DpxSutun::sabit(QStringLiteral("İlk basım"), 130), DpxSutun::sabit(QStringLiteral("Son basım"), 130),
         DpxSutun::esnek(QStringLiteral("Kullanıcı"), 2), DpxSutun::sabit(QString(), 170)},
        950);
    t->setObjectName(QStringLiteral("gecmisTablosu"));
    const bool basabilir = d_->yetki().basabilir;
    QList<DpxSatir> satirlar;
    const auto tire = [](const QString &s) {
        return s.isEmpty() ? QStringLiteral("—") : bsTarihSaat(s);
    };
    for (const BasimGecmisiSatiri &s : *g->deger) {
        const QString kanal = !s.kanalAdi.isEmpty() ? s.kanalAdi : d_->kanalAdi(s.kanal);
        DpxHucre eylem;
        // Without the print right the cell stays empty but is still added, since a row needs one
        // cell for each of the seven columns.
        if (basabilir)
            eylem = DpxHucre::parca(
                DpxParca::dugme({.etiket = QStringLiteral("Yeniden yazdır"),
                                 .simge = Ikon{0xf02f},
                                 .eylem = [this, k = s.kanal, no = s.siparisNo] { seciliYazdir(k, {no}, 1); },
                                 .ic = {10, 5, 10, 5}}));
        satirlar << DpxSatir{kanal,
                             DpxHucre::metin(s.siparisNo, {.agirlik = QFont::DemiBold}),
                             QString::number(s.sayi),
                             tire(s.ilk),
                             tire(s.son),
                             s.kullanici.isEmpty() ? QStringLiteral("—") : s.kullanici,
                             eylem};
    }
    t->satirlariAyarla(satirlar);
    return t;
}

} // namespace tarvix

/*
 * Draws the state of the returns controller and turns presses into its actions. The constructor
 * builds the lasting frame, and ciz empties and refills the tiles, chips and claim cards after
 * each degisti, put off by cizBekle. The buttons start free coroutines that hold the tab by
 * QPointer, because it can be closed while they wait for a server or an answer. Those coroutines
 * call the controller and show its result, and the redrawing comes from the controller's signal.
 * Buttons that write are drawn disabled while the controller is busy.
 */
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_etiket_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_duzen_bosaltma.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_kisalan_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// A refusal or open outcome that brought no text of its own.
const QString kBosMetin = QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");

// One line cut with an ellipsis at its width; the whole text in the tooltip.
QLabel *kesikYazi(QString metin, int piksel, QRgb renk, QWidget *ust, QFont::Weight agirlik = QFont::Normal) {
    // The explicit minimum width replaces the label's own minimum size hint in a layout, so a long
    // text can be squeezed down to 40 px instead of widening the card.
    auto *l = new DpxKisalanEtiket(std::move(metin), ust);
    l->setFont(dpxYazi(piksel, agirlik));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(renk));
    l->setPalette(p);
    l->setMinimumWidth(40);
    return l;
}

// A wrapping row inside a card: the card does not pass the height for a width on, so the row
// asks for the height of its lines itself.
class SaranSatir : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // A new width can break the row into more or fewer lines, so the needed height is worked out
    // again at each resize.
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        if (layout())
            setMinimumHeight(layout()->heightForWidth(width()));
    }
    // Replaced chips change the needed height while the width stays the same, and then no resize
    // arrives; the layout request covers that case. The event still goes on to QWidget for its
    // normal handling.
    bool event(QEvent *olay) override {
        if (olay->type() == QEvent::LayoutRequest && layout())
            setMinimumHeight(layout()->heightForWidth(width()));
        return QWidget::event(olay);
    }
};

// The return after the switch serves a value outside the three named tones.
QRgb tonRengi(TyTon t) {
    switch (t) {
    case TyTon::kirmizi:
        return P::kirmizi600;
    case TyTon::amber:
        return P::amber600;
    case TyTon::yesil:
        return P::yesil700;
    }
    return P::gri500;
}

// QColor::fromRgba keeps the alpha of the colour, which the plain QColor(QRgb) constructor would
// drop; the state pill of a claim line passes a see-through background.
DpxPill *pill(const QString &metin, QRgb renk, QRgb arka, QWidget *ust) {
    return new DpxPill({.metin = metin, .arka = QColor::fromRgba(arka), .yazi = QColor::fromRgba(renk)}, ust);
}

// Started straight from the button's handler, so ekran is still there for the first line. A result
// of none, when the lock was taken, is passed on unchanged.
QCoro::Task<> senkronCalistir(QPointer<TrendyolIadelerSekmesi> ekran) {
    QCoro::Task<std::optional<KanalYazimSonucu>> is = ekran->denetleyici().senkron();
    std::optional<KanalYazimSonucu> s = co_await std::move(is);
    // Every failure of the sync, an open one included, is told as its own failure.
    if (s && s->sonuc == KanalSonuc::belirsiz)
        s->sonuc = KanalSonuc::hata;
    QCoro::Task<> g =
        kanalSonucuGoster(ekran.data(), std::move(s), QStringLiteral("Senkronlanamadı"), kBosMetin);
    co_await std::move(g);
}

// The lock is taken before the question and handed to the write synchronously, so nothing else
// can start in between.
QCoro::Task<> isaretCalistir(QPointer<TrendyolIadelerSekmesi> ekran, QString claimId, QString takipNo,
                             bool isaretle) {
    if (!ekran)
        co_return;
    QCoro::Task<bool> izin =
        kanalKilitliOnay(ekran.data(), &ekran->denetleyici(), isaretle,
                         QStringLiteral("Müşteriye gönderildi olarak işaretlensin mi?"),
                         QStringLiteral("Gönderildi"), {.maddeler = tyGonderildiMaddeleri(takipNo)});
    const bool devam = co_await std::move(izin);
    // The tab can be closed while the question is open, so the pointer is tested again before the
    // controller is reached through it.
    if (!devam || !ekran)
        co_return;
    // No co_await may come between the answer and this call. A QCoro task runs at once up to its
    // first suspension, so gonderildi has asked for the lock before it returns here.
    QCoro::Task<std::optional<KanalYazimSonucu>> is = ekran->denetleyici().gonderildi(claimId, isaretle);
    std::optional<KanalYazimSonucu> s = co_await std::move(is);
    QCoro::Task<> g =
        kanalSonucuGoster(ekran.data(), std::move(s), QStringLiteral("Kaydedilemedi"), kBosMetin);
    co_await std::move(g);
}

// sor picks between the read-back (true) and the same body sent again (false); both give the same
// result type, so one path shows either. The caller has tested the pointer just before.
QCoro::Task<> acikCalistir(QPointer<TrendyolIadelerSekmesi> ekran, QString claimId, bool sor) {
    QCoro::Task<std::optional<KanalYazimSonucu>> is =
        sor ? ekran->denetleyici().durumuSor(claimId) : ekran->denetleyici().ayniyiGonder(claimId);
    std::optional<KanalYazimSonucu> s = co_await std::move(is);
    QCoro::Task<> g =
        kanalSonucuGoster(ekran.data(), std::move(s), QStringLiteral("Kaydedilemedi"), kBosMetin);
    co_await std::move(g);
}

// The label window under the lock; the list is read again only when it printed.
QCoro::Task<> etiketCalistir(QPointer<TrendyolIadelerSekmesi> ekran, Kapsayici *oturum, QString claimId,
                             QString siparisNo) {
    // Unlike the marks, this action takes the lock by hand and has to give it back by hand. The
    // pointer is tested first, as kilitAl is reached through it.
    if (!ekran || !ekran->denetleyici().kilitAl())
        co_return;
    QCoro::Task<bool> pencere = RedEtiketPenceresi::ac(ekran, *oturum, claimId, siparisNo);
    const bool basildi = co_await std::move(pencere);
    // Nothing is left to release here: the controller is a child of the tab and went with it.
    if (!ekran)
        co_return;
    if (basildi) {
        QCoro::Task<> t = ekran->denetleyici().yukle();
        co_await std::move(t);
        if (!ekran)
            co_return;
    }
    // Released after the reload, so no other action starts while the new list is on its way. The
    // earlier returns that follow the taking of the lock are for a tab that is gone; a new return
    // for a living tab must release it too.
    ekran->denetleyici().kilidiBirak();
}

// baslik is read as UTF-8, but anahtar and birim are read as Latin-1 and must stay plain ASCII: a
// "ş" in birim would show as two wrong characters.
struct Kutu {
    const char *baslik, *anahtar, *birim;
    Ikon simge;
    DpxRenk::Ton ton;
};
// The tiles stand in this order. Each anahtar serves as the filter to set, the key of the count
// asked from ozet and the end of the tile's object name, so changing one changes all three.
const Kutu kKutular[] = {
    {"Müşteriye geri gönderilecek", "gonderilecek", "paket", Ikon{0xf0e2}, DpxRenk::kirmizi},
    {"Onayınızı bekleyen", "bekleyen", "adet", Ikon{0xf254}, DpxRenk::amber},
    {"Size geliyor", "yolda", "adet", Ikon{0xf4df}, DpxRenk::mavi},
    {"Onaylanan", "onaylanan", "adet", Ikon{0xf00c}, DpxRenk::yesil},
    {"İtiraz / inceleme", "itiraz", "adet", Ikon{0xf06a}, DpxRenk::mor}};

} // namespace

// The controller gets this widget as its parent and is deleted with it. The empty braces leave the
// choice of the pending file to the controller.
TrendyolIadelerSekmesi::TrendyolIadelerSekmesi(Kapsayici &oturum, QWidget *ust, std::function<QDate()> bugun)
    : QWidget(ust), oturum_(oturum), d_(new TrendyolIadeDenetleyici(oturum, this, {}, std::move(bugun))) {
    setObjectName(QStringLiteral("tyi-iadeler"));
    // A QCoro task starts when it is called and runs on after its Task object is gone, so keeping
    // it in an unused local is enough to start a load. The other handlers here rely on the same.
    iskelet_ = kanalSekmeIskeleti(this, nullptr, [this] { QCoro::Task<> t = d_->yukle(); });
    // ciz finds this line again as the QProgressBar child of ilerleme and uses it directly, so one
    // must stay there.
    auto *cizgi = dpxMesgulCizgisi(2, iskelet_.ilerleme);
    auto *id = new QVBoxLayout(iskelet_.ilerleme);
    id->setContentsMargins(0, 0, 0, 0);
    id->addWidget(cizgi);
    cizgi->setVisible(false);
    QWidget *icerik = iskelet_.icerik;
    QVBoxLayout *ic = iskelet_.ic;
    kutular_ = new QWidget(icerik);
    kutuDuzeni_ = new SarmaliDuzen(10, 10, false, kutular_);
    ic->addWidget(kutular_);

    const auto [kartIci, k] = kanalFiltreKarti();
    QHBoxLayout *arac =
        kanalAracSatiri(QStringLiteral("Sipariş no, müşteri, barkod…"), QStringLiteral("tyi-ara"), 280,
                        [this](const QString &m) { d_->aramaYaz(m); });
    // The stretch takes the spare width and pushes the sync button to the right end.
    arac->addStretch(1);
    senkron_ = kanalSenkronDugmesi(QStringLiteral("İadeleri Senkronla"), QStringLiteral("tyi-senkron"),
                                   [this] { QCoro::Task<> t = senkronCalistir(this); });
    arac->addWidget(senkron_);
    k->addLayout(arac);
    // This row sits inside a card and has to ask for its own height; the tiles' row stands outside
    // one and is a plain QWidget.
    cipler_ = new SaranSatir(kartIci);
    cipDuzeni_ = new SarmaliDuzen(6, 6, false, cipler_);
    k->addWidget(cipler_);
    not_ = kanalYazi({}, 12, P::gri500, kartIci);
    k->addWidget(not_);
    ic->addWidget(new DpxKart(kartIci));

    bos_ = new DpxBos(Ikon{0xf0e2}, QString(), icerik);
    bos_->setObjectName(QStringLiteral("tyi-bos"));
    ic->addWidget(bos_);
    liste_ = kanalSutun(icerik, listeDuzeni_, 10);
    ic->addWidget(liste_);

    // Connected before the first load starts, since a load runs at once and a change it reports
    // early would otherwise be missed.
    connect(d_, &TrendyolIadeDenetleyici::degisti, this, &TrendyolIadelerSekmesi::cizBekle);
    // Gives the tab a first picture before there is data; later ones come through degisti.
    ciz();
    QCoro::Task<> t = d_->yukle();
}

TrendyolIadelerSekmesi::~TrendyolIadelerSekmesi() = default;

// The coroutine takes its strings by value, so iade need not live on while the question is open. A
// claim without a rejected package gives an empty tracking number.
void TrendyolIadelerSekmesi::gonderildi(const TyIade &iade, bool isaretle) {
    QCoro::Task<> t =
        isaretCalistir(this, iade.claimId, iade.redPaket ? iade.redPaket->takipNo : QString(), isaretle);
}

void TrendyolIadelerSekmesi::etiket(const TyIade &iade) {
    QCoro::Task<> t = etiketCalistir(this, &oturum_, iade.claimId, iade.siparisNo);
}

// The view is drawn after the event that changed it, never inside a control's own signal (a chip
// or a band button is rebuilt by the drawing).
void TrendyolIadelerSekmesi::cizBekle() {
    sonrakiCizim_.iste(this, [this] { ciz(); });
}

// Redraws everything that depends on the controller. The rows are rebuilt from scratch, so no
// state may be kept in a tile, chip or card between two drawings.
void TrendyolIadelerSekmesi::ciz() {
    const std::optional<Json> &veri = d_->veri();
    // The thin line marks a reload over data that is already shown. In the first load yukleniyor
    // is true but veri is empty, so it stays hidden.
    iskelet_.ilerleme->findChild<QProgressBar *>()->setVisible(d_->yukleniyor() && veri);
    // When the frame is not to show its content, the drawing ends here and the rows stay as they
    // were.
    if (!iskelet_.ayarla(bool(veri), d_->hata()))
        return;
    // Read once, so that all cards of one drawing agree on the right to write and on the busy
    // state.
    const bool yazabilir = d_->yazabilir();
    const bool mesgul = d_->mesgul();
    const QString filtre = d_->filtre();
    QPointer<TrendyolIadelerSekmesi> ben(this);

    // Without this each drawing would add another five tiles behind the old ones.
    dpxDuzeniSonraBosalt(kutuDuzeni_);
    for (const Kutu &k : kKutular) {
        const QString anahtar = QString::fromLatin1(k.anahtar);
        auto *kpi = new DpxKpi({.simge = k.simge,
                                .ton = k.ton,
                                .baslik = QString::fromUtf8(k.baslik),
                                .deger = QLocale(QLocale::Turkish).toString(d_->ozet(k.anahtar)),
                                .birim = QString::fromLatin1(k.birim),
                                .dokun =
                                    [ben, anahtar] {
                                        // Pressing the selected tile clears the filter: with
                                        // "yolda" set, a press on "yolda" leaves an empty filter,
                                        // and a press on "itiraz" sets that one.
                                        if (ben)
                                            ben->d_->kutuDokun(anahtar);
                                    },
                                .secili = filtre == anahtar},
                               kutular_);
        kpi->setObjectName(QStringLiteral("tyi-ozet-") + anahtar);
        // The first caption is the longest; the five still share one row at 1400 px.
        kpi->setFixedWidth(anahtar == u"gonderilecek" ? 262 : 192);
        // The five tiles take 262 + 4 × 192 = 1030 px, and four gaps of 10 px make 1070; a
        // narrower row wraps.
        kutuDuzeni_->addWidget(kpi);
    }

    dpxDuzeniSonraBosalt(cipDuzeni_);
    for (const auto &[anahtar, etiket] : tyIadeFiltreleri()) {
        // A copy of the key for the handler, which is called long after this loop and its
        // references have ended.
        const QString a = anahtar;
        auto *cip = new PzmCip(
            etiket, std::nullopt, filtre == anahtar, QColor::fromRgba(P::turuncu500),
            [ben, a] {
                if (ben)
                    ben->d_->filtreSec(a);
            },
            {}, cipler_);
        cip->setObjectName(QStringLiteral("tyi-filtre-") + anahtar);
        cipDuzeni_->addWidget(cip);
    }
    // Without the right to write the button is absent; with it, it stays visible and is just
    // disabled while another action runs.
    senkron_->setVisible(yazabilir);
    senkron_->setEnabled(!mesgul);
    const QString son = d_->sonSenkron();
    not_->setText(
        QStringLiteral("Son senkron: ") + (son.isEmpty() ? QStringLiteral("henüz yok") : azTarih(son)) +
        QStringLiteral(" · Onay ve itiraz web panelden yapılır. Trendyol iadeyi reddederse ürünü 3 iş "
                       "günü içinde müşteriye geri gönderin: etiketi buradan basın, paketi kargoya verin, "
                       "sonra \"Gönderildi\" ile işaretleyin."));

    dpxDuzeniSonraBosalt(listeDuzeni_);
    const QList<TyIade> iadeler = d_->iadeler();
    // The notice and the list exclude each other: an empty list shows the notice, and one claim is
    // enough to swap them.
    bos_->setVisible(iadeler.isEmpty());
    bos_->ayarla(Ikon{0xf0e2}, filtre == u"gonderilecek"
                                   ? QStringLiteral("Müşteriye geri gönderilecek paket yok.")
                                   : QStringLiteral("Bu süzgeçle iade yok."));
    liste_->setVisible(!iadeler.isEmpty());
    for (const TyIade &iade : iadeler)
        listeDuzeni_->addWidget(kart(iade, yazabilir, mesgul));
}

// Builds one claim's card: a wrapping head row, the band of a rejected package if there is one,
// then a row per line. The caller's layout takes the returned widget over.
QWidget *TrendyolIadelerSekmesi::kart(const TyIade &iade, bool yazabilir, bool mesgul) {
    auto *ic = new QWidget;
    auto *kk = dpxDikeyDuzen(ic, 8, {16, 12, 16, 12});
    auto *bas = new QWidget(ic);
    auto *bd = new SarmaliDuzen(12, 4, false, bas);
    bd->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    QLabel *no = kanalYazi(QStringLiteral("#") + iade.siparisNo, 14, P::gri900, bas, QFont::Bold);
    // Wrapping is off for the texts of this row so that it breaks between items and not inside
    // one.
    no->setWordWrap(false);
    no->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bd->addWidget(no);
    const auto ekle = [&](const QString &m, QRgb renk) {
        QLabel *l = kanalYazi(m, 12, renk, bas);
        l->setWordWrap(false);
        bd->addWidget(l);
    };
    if (!iade.musteriAd.isEmpty())
        ekle(iade.musteriAd, P::gri700);
    if (!iade.claimTarihi.isEmpty())
        ekle(QStringLiteral("talep ") + azTarih(iade.claimTarihi), P::gri500);
    if (iade.bekleyen)
        bd->addWidget(pill(QStringLiteral("İşlem bekliyor"), P::amber600, P::turuncu50, bas));
    if (!iade.kargoTakipNo.isEmpty())
        ekle(QStringLiteral("İade gönderisi: ") + iade.kargoFirma + u' ' + iade.kargoTakipNo, P::gri500);
    QLabel *toplam = kanalYazi(azPara(iade.toplam), 13, P::gri900, bas, QFont::Bold);
    toplam->setWordWrap(false);
    bd->addWidget(toplam);
    kk->addWidget(bas);
    // redBant dereferences redPaket without asking, so this test has to stay in front of it.
    if (iade.redPaket)
        kk->addWidget(redBant(iade, yazabilir, mesgul));
    for (const TyIadeKalemi &k : iade.kalemler) {
        auto *satir = new QFrame(ic);
        satir->setObjectName(QStringLiteral("tyiKalem"));
        // The rule names the frame's id because a bare property would be inherited by the labels
        // and the pill inside, and each would get its own top border.
        satir->setStyleSheet(
            QStringLiteral("#tyiKalem{border-top:1px solid %1;}").arg(Tema::stilRengi(P::gri200)));
        auto *sd = dpxYatayDuzen(satir, 12, {0, 8, 0, 0});
        sd->addWidget(new PzmGorsel(oturum_, k.gorselUrl.startsWith(u"https://") ? k.gorselUrl : QString(),
                                    42, 8, satir),
                      0, Qt::AlignTop);
        auto *urun = new QVBoxLayout;
        urun->setSpacing(2);
        urun->addWidget(kesikYazi(k.baslik, 13, P::gri900, satir, QFont::Medium));
        urun->addWidget(kanalYazi(tyKalemAlti(k), 12, P::gri500, satir));
        for (const QString &s : tySebepSatirlari(k))
            urun->addWidget(kanalYazi(s, 12, P::gri700, satir));
        // Stretch 1 gives the spare width to the text column, while the picture and the state pill
        // keep their own.
        sd->addLayout(urun, 1);
        // One colour of the line's group serves both as the pill's text and, made faint, as its
        // background. The raw state code is shown when it has no label.
        const QRgb renk = tyGrupRengi(k.grup);
        sd->addWidget(
            pill(k.durumEtiket.isEmpty() ? k.durum : k.durumEtiket, renk, Tema::saydam(renk, 0x1F), satir), 0,
            Qt::AlignTop);
        kk->addWidget(satir);
    }
    auto *kart = new DpxKart(ic);
    kart->setObjectName(QStringLiteral("tyi-kart-") + iade.claimId);
    return kart;
}

// Builds the band of a rejected package; redPaket must be set. Texts and tones come from
// tyRedBant, which also gets the open mark, so an unsettled mark shows in the band and not just in
// its buttons.
QWidget *TrendyolIadelerSekmesi::redBant(const TyIade &iade, bool yazabilir, bool mesgul) {
    const TyRedPaket &p = *iade.redPaket;
    const TyRedBant b = tyRedBant(p, d_->bugun(), d_->acikIsaret(iade.claimId));
    const QRgb renk = tonRengi(b.ton);
    // Amber takes the orange background, and a tone other than green or amber takes the red one.
    const QRgb zemin = b.ton == TyTon::yesil   ? P::yesil50
                       : b.ton == TyTon::amber ? P::turuncu50
                                               : P::kirmizi50;
    auto *bant = new QFrame;
    bant->setObjectName(QStringLiteral("tyi-red-") + iade.claimId);
    // The object name must be set before this line, as it is read into the selector. The name is
    // needed there: QLabel is itself a QFrame, so a rule for QFrame alone would draw a border
    // around the labels in the band too.
    bant->setStyleSheet(
        QStringLiteral("QFrame#%1{background:%2;border:1px solid %3;border-radius:10px;}")
            .arg(bant->objectName(), Tema::stilRengi(zemin), Tema::stilRengi(Tema::saydam(renk, 0x40))));
    auto *d = dpxDikeyDuzen(bant, 6, {12, 10, 12, 10});
    auto *ust = new QWidget(bant);
    auto *ud = new SarmaliDuzen(10, 4, false, ust);
    ud->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    QLabel *baslik = kanalYazi(b.baslik, 13, renk, ust, QFont::DemiBold);
    baslik->setObjectName(QStringLiteral("tyi-red-baslik"));
    baslik->setWordWrap(false);
    ud->addWidget(baslik);
    if (!b.sonGunMetni.isEmpty()) {
        DpxPill *son = b.sonGunTonu == TyTon::amber ? pill(b.sonGunMetni, P::amber600, P::turuncu50, ust)
                                                    : pill(b.sonGunMetni, P::kirmizi600, P::kirmizi100, ust);
        son->setObjectName(QStringLiteral("tyi-son-gun"));
        ud->addWidget(son);
    }
    if (!b.gonderimMetni.isEmpty()) {
        QLabel *g = kanalYazi(b.gonderimMetni, 12, P::yesil700, ust);
        g->setWordWrap(false);
        ud->addWidget(g);
    }
    d->addWidget(ust);

    auto *ikinci = new QWidget(bant);
    auto *id = new SarmaliDuzen(8, 4, false, ikinci);
    id->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    // Returns the label so that the tracking number can get its own font and be made selectable.
    const auto ekle = [&](const QString &m, QRgb r) {
        QLabel *l = kanalYazi(m, 12, r, ikinci);
        l->setWordWrap(false);
        id->addWidget(l);
        return l;
    };
    ekle(p.kargoFirma + QStringLiteral(" · geri gönderim takip no:"), P::gri700);
    QLabel *takip = ekle(p.takipNo, P::gri900);
    QFont f = dpxYazi(13, QFont::Bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    takip->setFont(f);
    takip->setObjectName(QStringLiteral("tyi-takip"));
    takip->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The handler needs its own copy: p points into a claim of the list that ciz holds for one
    // drawing, and that list is gone when the button is pressed. Keeping the bare ikinci is fine,
    // since the button is its child.
    const QString no = p.takipNo;
    auto *kopya = new DpxDugme({.simge = Ikon{0xf0c5},
                                .eylem =
                                    [no, ikinci] {
                                        QGuiApplication::clipboard()->setText(no);
                                        dpxBildirim(ikinci, QStringLiteral("Takip numarası kopyalandı"));
                                    },
                                .ipucu = QStringLiteral("Takip numarasını kopyala"),
                                .ic = {6, 4, 6, 4}},
                               ikinci);
    kopya->setObjectName(QStringLiteral("tyi-kopyala-") + iade.claimId);
    id->addWidget(kopya);
    ekle(QString::number(p.kalemSayisi) + QStringLiteral(" ürün"), P::gri700);
    if (!p.etiketZaman.isEmpty())
        ekle(QStringLiteral("etiket basıldı ") + azTarih(p.etiketZaman), P::gri500);
    d->addWidget(ikinci);

    // This not_ lives in the if alone and hides the member of the same name, which is the note
    // under the chips.
    if (const QString not_ = tyRedNotu(iade.kalemler); !not_.isEmpty())
        d->addWidget(kesikYazi(QStringLiteral("Trendyol'un ret notu: ") + not_, 12, P::gri700, bant));

    // Without the right to write, or when the package is not to be sent back, the band only
    // informs and has no buttons.
    if (yazabilir && p.geriGonder) {
        auto *dugmeler = new QHBoxLayout;
        dugmeler->setSpacing(8);
        QPointer<TrendyolIadelerSekmesi> ben(this);
        // Copied for the same reason as the tracking number: the handlers run after the drawn list
        // is gone.
        const TyIade kopyaIade = iade;
        // Each button of the row is named by its action and the claim, and waits while the tab is
        // busy.
        const auto dugme = [&](DpxDugmeAyari ayar, const QString &ad) {
            auto *b = new DpxDugme(std::move(ayar), bant);
            b->setObjectName(ad + iade.claimId);
            b->setEnabled(!mesgul);
            dugmeler->addWidget(b);
        };
        // Printing is offered whether or not a mark is open. It is the primary button until the
        // package is marked as sent, then a plain one for printing again.
        dugme({.etiket =
                   p.gonderildi ? QStringLiteral("Etiketi yeniden yazdır") : QStringLiteral("Etiket yazdır"),
               .simge = Ikon{0xf02f},
               .birincil = !p.gonderildi,
               .eylem =
                   [ben, kopyaIade] {
                       if (ben)
                           ben->etiket(kopyaIade);
                   }},
              QStringLiteral("tyi-etiket-"));
        const std::optional<bool> acik = d_->acikIsaret(iade.claimId);
        if (acik) {
            // An open mark: only its read-back or the same body again, until it is settled (the
            // band's title says which mark is open).
            const QString claim = iade.claimId;
            // The read-back button comes first and the resend second; sorgula goes on to
            // acikCalistir as its sor.
            for (const bool sorgula : {true, false})
                dugme(
                    {.etiket = sorgula ? QStringLiteral("Durumu sorgula") : QStringLiteral("Aynısını gönder"),
                     .eylem =
                         [ben, claim, sorgula] {
                             if (ben)
                                 QCoro::Task<> t = acikCalistir(ben, claim, sorgula);
                         }},
                    sorgula ? QStringLiteral("tyi-sorgula-") : QStringLiteral("tyi-ayni-"));
        } else {
            // The button asks for the opposite of the stored state: gonderildi false offers the
            // mark and sends true, gonderildi true offers its removal and sends false.
            const bool isaretle = !p.gonderildi;
            dugme({.etiket = isaretle ? QStringLiteral("Gönderildi") : QStringLiteral("İşareti kaldır"),
                   .simge = isaretle ? Ikon{0xf00c} : Ikon{},
                   .eylem =
                       [ben, kopyaIade, isaretle] {
                           if (ben)
                               ben->gonderildi(kopyaIade, isaretle);
                       }},
                  isaretle ? QStringLiteral("tyi-gonderildi-") : QStringLiteral("tyi-kaldir-"));
        }
        dugmeler->addStretch(1);
        d->addLayout(dugmeler);
    }
    return bant;
}

// Returned without a parent, so the caller has to place it. The layout of sar is filled before
// setWidget, which in Qt must come after the layout is added for the content to show; the scroll
// area then owns sar and the tab inside it.
QWidget *trendyolIadelerGovdesi(Kapsayici &oturum) {
    auto *k = dpxKaydirmaAlani();
    auto *sar = new QWidget;
    auto *d = new QVBoxLayout(sar);
    d->setContentsMargins(18, 18, 18, 18);
    d->addWidget(new TrendyolIadelerSekmesi(oturum, sar));
    k->setWidget(sar);
    return k;
}

} // namespace tarvix

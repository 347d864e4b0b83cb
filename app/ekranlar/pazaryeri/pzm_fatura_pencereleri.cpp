/*
 * Draws the two windows an invoice passes through, a preview and the approval from which the
 * request is sent, and holds the coroutines that chain them. pzmSiparisFaturasi reads the order's
 * detail and hands its invoice state to pzmFaturaAkisi, which picks the mode, shows the preview
 * when a new invoice is to be issued and passes the loaded data on to the approval. Both windows
 * rebuild their changing part in ciz(). The approval takes stage, wording and button permissions
 * from PzmFaturaOnayDenetleyici and redraws on its degisti signal. A widget may be gone when an
 * await returns, so it is held in a QPointer and tested before going on.
 */
#include "app/ekranlar/pazaryeri/pzm_fatura_pencereleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_zpl_pencereleri.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

constexpr Ikon kFaturaIkonu{0xf570};
constexpr Ikon kYuklemeIkonu{0xf093};

// The windows' header: a tinted icon tile, the title, a grey subtitle and an optional info mark.
QWidget *pencereBasligi(Ikon ikon, const QString &baslik, const QString &alt, bool tehlike,
                        const QString &bilgi = {}) {
    auto *w = new QWidget;
    auto *y = dpxYatayDuzen(w, 12);
    auto *kutu = new QWidget;
    kutu->setObjectName(QStringLiteral("pzmFaturaIkonKutusu"));
    kutu->setFixedSize(36, 36);
    kutu->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the tint and the rounding on the tile itself; a bare declaration would
    // cascade to the icon inside it.
    kutu->setStyleSheet(QStringLiteral("#pzmFaturaIkonKutusu{background:%1;border-radius:9px;}")
                            .arg(Tema::stilRengi(tehlike ? P::kirmizi50 : P::mavi50)));
    auto *ky = dpxYatayDuzen(kutu);
    ky->addWidget(new IkonEtiketi(ikon, 16, QColor::fromRgba(tehlike ? P::kirmizi600 : P::mavi600)), 0,
                  Qt::AlignCenter);
    y->addWidget(kutu, 0, Qt::AlignTop);
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    metinler->addWidget(pzmSarilanYazi(
        baslik, QStringLiteral("font-size:16px;font-weight:800;color:%1;").arg(Tema::stilRengi(P::gri900))));
    metinler->addWidget(
        pzmSarilanYazi(alt, QStringLiteral("font-size:12px;color:%1;").arg(Tema::stilRengi(P::gri500))));
    y->addLayout(metinler, 1);
    // The mark appears only when there is a text for it; the approval window uses it to show the
    // request id as a tooltip.
    if (!bilgi.isEmpty()) {
        auto *i = new IkonEtiketi(Ikon{0xf05a}, 12, QColor::fromRgba(P::gri400));
        i->setObjectName(QStringLiteral("pzm-fatura-bilgi"));
        i->setToolTip(bilgi);
        y->addWidget(i, 0, Qt::AlignTop);
    }
    return w;
}

// Maps the controller's tone to the band widget's kind. There is no default case, so a compiler
// can warn when a new tone is left out; notr and any value outside the enum end at the last
// return.
PzmBantTuru bantTuru(PzmFaturaTonu t) {
    switch (t) {
    case PzmFaturaTonu::bilgi:
        return PzmBantTuru::bilgi;
    case PzmFaturaTonu::uyari:
        return PzmBantTuru::uyari;
    case PzmFaturaTonu::tehlike:
        return PzmBantTuru::tehlike;
    case PzmFaturaTonu::basari:
        return PzmBantTuru::basari;
    case PzmFaturaTonu::notr:
        break;
    }
    return PzmBantTuru::notr;
}

// Gives a window its white rounded card. The style sheet selects by object name, so renaming the
// widget later would drop the look. WA_StyledBackground is needed because a QWidget subclass does
// not paint a style sheet background by itself. The minimum is capped at 420, so 760 and 520 both
// give 420 here, and each window then raises it in its constructor.
QWidget *kutuKur(QWidget *kutu, const QString &ad, int genislik) {
    kutu->setObjectName(ad);
    kutu->setAttribute(Qt::WA_StyledBackground);
    kutu->setStyleSheet(
        QStringLiteral("#%1{background:%2;border-radius:14px;}").arg(ad, Tema::stilRengi(P::beyaz)));
    kutu->setMaximumWidth(genislik);
    kutu->setMinimumWidth(std::min(genislik, 420));
    return kutu;
}

// Wraps the body in a scroll area that lets the card's own background show through: neither the
// viewport nor the body fills itself. setWidget makes the scroll area the owner of the body, and
// the body's object name is replaced here.
QScrollArea *kaydirma(QWidget *alan) {
    auto *k = dpxKaydirmaAlani();
    k->viewport()->setAutoFillBackground(false);
    alan->setObjectName(QStringLiteral("pzmFaturaAlani"));
    alan->setStyleSheet(QStringLiteral("#pzmFaturaAlani{background:transparent;}"));
    k->setWidget(alan);
    return k;
}

// The scrolled body is as tall as its content up to the limit (the window's room caps it further).
void yuksekligiAyarla(QScrollArea *k, QWidget *icerik, int enFazla) {
    // Only the minimum is set, so the layout may still give more. With a limit of 560, a body of
    // 300 asks for 302 and one of 900 asks for 560 and scrolls.
    k->setMinimumHeight(std::min(icerik->sizeHint().height() + 2, enFazla));
}

// Formats an amount of a table row, already read as a double, with the lira sign after it.
QString para(double x) {
    return crSayi(x) + QStringLiteral(" ₺");
}

} // namespace

// Only builds the frame; reading starts at the first showEvent. The order number is trimmed here,
// the channel is taken as given. The closing ciz() puts in an empty body and disables the issue
// button, as there is no preview yet.
PzmFaturaOnizlemePenceresi::PzmFaturaOnizlemePenceresi(Kapsayici &oturum, QString kanal, QString no,
                                                       QWidget *ust)
    : QWidget(ust), oturum_(oturum), kanal_(std::move(kanal)), no_(no.trimmed()) {
    kutuKur(this, QStringLiteral("pzm-fatura-onizleme"), 760);
    setMinimumWidth(720);
    setMaximumHeight(720);
    new PzmEnterYut(this);
    auto *d = dpxDikeyDuzen(this, 14, {20, 18, 20, 16});
    d->addWidget(pencereBasligi(
        kFaturaIkonu, QStringLiteral("Fatura önizleme"),
        QStringLiteral("Sipariş ") + no_ + QStringLiteral(" · kesilmeden önce kontrol edin"), false));
    auto *alan = new QWidget;
    govdeYeri_ = new QVBoxLayout(alan);
    govdeYeri_->setContentsMargins(0, 0, 4, 0);
    kaydirma_ = kaydirma(alan);
    d->addWidget(kaydirma_, 1);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    vazgec_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç"),
                            .eylem =
                                [this] {
                                    // Closes without passing a value, unlike the issue button,
                                    // which passes true; the caller goes on to the approval only
                                    // for true.
                                    dpxDiyalogKapat(this);
                                }},
                           this);
    vazgec_->setObjectName(QStringLiteral("pzm-fatura-vazgec"));
    kes_ = new DpxDugme({.etiket = QStringLiteral("Faturayı kes…"),
                         .simge = kFaturaIkonu,
                         .birincil = true,
                         .eylem =
                             [this] {
                                 // Nothing is issued here: true only tells pzmFaturaAkisi to open
                                 // the approval. Without a loaded preview the click does nothing,
                                 // since the approval would have no figures to show.
                                 if (onizleme_)
                                     dpxDiyalogKapat(this, QVariant(true));
                             },
                         .tehlike = true},
                        this);
    kes_->setObjectName(QStringLiteral("pzm-fatura-kes"));
    alt->addWidget(vazgec_);
    alt->addWidget(kes_);
    d->addLayout(alt);
    ciz();
}

void PzmFaturaOnizlemePenceresi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Measured again because size hints taken before the window is shown may not reflect its final
    // styles and fonts.
    yuksekligiAyarla(kaydirma_, kaydirma_->widget(), 560);
    // Focus starts on the cancelling button, so a key pressed right after opening does not land on
    // the red one.
    vazgec_->setFocus(Qt::OtherFocusReason);
    // showEvent comes again whenever the window is hidden and shown; the flag keeps that from
    // starting another read.
    if (!basladi_) {
        basladi_ = true;
        yukle();
    }
}

// Reads the preview and draws before and after the wait. Callers drop the returned task, which is
// fine with QCoro: the coroutine starts at once and runs on without being awaited. A call during a
// running read returns immediately, so a second retry click cannot start a parallel one.
QCoro::Task<> PzmFaturaOnizlemePenceresi::yukle() {
    if (yukleniyor_)
        co_return;
    // The window can be closed and deleted while the answer is under way; after the await no
    // member may be touched before this pointer is tested.
    QPointer<PzmFaturaOnizlemePenceresi> ben(this);
    yukleniyor_ = true;
    hata_ = nullptr;
    ciz();
    const PzmIstemci istemci = pzmIstemciProvider(oturum_);
    // Copies for the read's lambda, which may be called several times by the retrying wrapper and
    // must not reach into the window's members.
    const QString k = kanal_, n = no_;
    std::function<QCoro::Task<PzmFaturaOnizleme>()> oku = [istemci, k, n] {
        return istemci.faturaOnizleme(k, n);
    };
    QCoro::Task<IstekYaniti<PzmFaturaOnizleme>> okuma =
        yanitiBekle(pzmOkumaTekrarli<PzmFaturaOnizleme>(std::move(oku)));
    IstekYaniti<PzmFaturaOnizleme> gelen = co_await std::move(okuma);
    if (!ben)
        co_return;
    yukleniyor_ = false;
    // An answer without a value leaves the preview as it was; hata_ is then what ciz() draws.
    if (gelen.deger)
        onizleme_ = std::move(gelen.deger);
    hata_ = gelen.hata;
    ciz();
    // Sent after a failed read too, and only once the members hold the outcome, because the
    // listener in pzmFaturaAkisi copies onizleme() straight from the signal.
    Q_EMIT yuklendi();
}

// Replaces the body by the first state that fits: loading with nothing to show yet, then an error
// with a retry, then the preview, else an empty widget. An error therefore hides a preview that is
// still held.
void PzmFaturaOnizlemePenceresi::ciz() {
    // The retry click runs from inside the card being replaced, so the card must live until
    // control is back in the event loop. Hiding it first takes it out of the layout's height at
    // once.
    if (govde_) {
        govde_->hide();
        govde_->deleteLater();
    }
    if (yukleniyor_ && !onizleme_)
        govde_ = pzmDurumKarti(nullptr, {}, {}, true);
    else if (hata_)
        govde_ = pzmDurumKarti(
            hata_, [this] { yukle(); }, {}, true);
    else if (onizleme_)
        govde_ = icerik(*onizleme_);
    else
        govde_ = new QWidget;
    govdeYeri_->addWidget(govde_);
    // Shown now rather than at the next turn, so that its height counts at once.
    govde_->show();
    yuksekligiAyarla(kaydirma_, kaydirma_->widget(), 560);
    // Issuing can be chosen only with a preview in hand and no read running; this is set on each
    // redraw, so it follows every change of state.
    kes_->setEnabled(onizleme_.has_value() && !yukleniyor_);
}

// Builds the preview's body from one answer: pills, buyer, line items with totals, then the bands.
// It returns a parentless widget; ciz() adds it to the layout, which takes it over.
QWidget *PzmFaturaOnizlemePenceresi::icerik(const PzmFaturaOnizleme &o) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 10);
    auto *pills = new QHBoxLayout;
    pills->setSpacing(6);
    pills->addWidget(new PzmPill(pzmFaturaTipi(o), QColor::fromRgba(P::mavi50), QColor::fromRgba(P::mavi600),
                                 kFaturaIkonu));
    if (!o.belgeOnek.isEmpty())
        pills->addWidget(new PzmPill(QStringLiteral("Önek ") + o.belgeOnek, QColor::fromRgba(P::gri100),
                                     QColor::fromRgba(P::gri600)));
    // A live environment gets a red warning pill instead of the grey one. The grey one names the
    // environment, or shows a dash when the answer has none.
    if (pzmFaturaCanli(o))
        pills->addWidget(new PzmPill(QStringLiteral("CANLI — GERÇEK yasal belge"),
                                     QColor::fromRgba(P::kirmizi50), QColor::fromRgba(P::kirmizi600),
                                     Ikon{0xf071}));
    else
        pills->addWidget(
            new PzmPill(QStringLiteral("Ortam: ") + (o.ortam.isEmpty() ? QStringLiteral("—") : o.ortam),
                        QColor::fromRgba(P::gri100), QColor::fromRgba(P::gri600)));
    pills->addStretch(1);
    d->addLayout(pills);

    const auto alici = [&o](const char *k) {
        return crS(azAlan(o.alici, k));
    };
    // Empty parts are dropped before joining, so a buyer with a province and no district shows
    // \"Ankara\" and not \"Ankara / \". QString() compares equal to any empty string, so removeAll
    // catches both null and empty ones.
    QStringList ilIlce{alici("il"), alici("ilce")};
    ilIlce.removeAll(QString());
    d->addWidget(pzmSatirMetin(QStringLiteral("Alıcı"), alici("unvan"), true));
    // The answer may say which kind of number this is, and that text then becomes the row's label;
    // otherwise a label covering both kinds is used.
    const QString noTipi = alici("vergi_no_tipi");
    d->addWidget(
        pzmSatirMetin(noTipi.isEmpty() ? QStringLiteral("Vergi / TC No") : noTipi, alici("vergi_no")));
    d->addWidget(pzmSatirMetin(QStringLiteral("İl / İlçe"), ilIlce.join(QStringLiteral(" / "))));
    d->addWidget(pzmSatirMetin(QStringLiteral("Adres"), alici("adres")));

    auto *tablo = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Kalem"), 3), DpxSutun::sabit(QStringLiteral("Adet"), 56, true),
         DpxSutun::sabit(QStringLiteral("Birim"), 96, true), DpxSutun::sabit(QStringLiteral("KDV"), 52, true),
         DpxSutun::sabit(QStringLiteral("Matrah"), 96, true),
         DpxSutun::sabit(QStringLiteral("KDV tutarı"), 90, true),
         DpxSutun::sabit(QStringLiteral("Toplam"), 100, true)},
        640);
    tablo->setObjectName(QStringLiteral("pzm-fatura-kalemleri"));
    QList<DpxSatir> satirlar;
    DpxYaziStili kalin, iki;
    kalin.agirlik = 700;
    // Long item names wrap to at most two lines in the first column.
    iki.enFazlaSatir = 2;
    // Cells must follow the order of the seven columns above. Quantity and tax rate are read as
    // whole numbers, and the percent sign goes in front, so a rate of 20 shows as \"%20\".
    for (const Json &k : o.kalemler) {
        const QString ad = crS(azAlan(k, "ad"));
        satirlar << DpxSatir{DpxHucre::metin(ad, iki),
                             QString::number(crI(azAlan(k, "adet"))),
                             para(crD(azAlan(k, "birim_fiyat"))),
                             QStringLiteral("%") + QString::number(crI(azAlan(k, "kdv_orani"))),
                             para(crD(azAlan(k, "matrah"))),
                             para(crD(azAlan(k, "kdv"))),
                             DpxHucre::metin(para(crD(azAlan(k, "toplam"))), kalin)};
    }
    // The totals are the server's own figures, not a sum of the rows, so the window shows what the
    // answer states. Three empty cells after the label put the three amounts under Matrah, KDV
    // tutarı and Toplam.
    const DpxSatir alt{QStringLiteral("Toplam"), QString(),     QString(),      QString(),
                       crPara(o.matrah),         crPara(o.kdv), crPara(o.genel)};
    tablo->satirlariAyarla(satirlar, alt);
    d->addWidget(tablo);
    // Warnings come first in red, then neutral notes; the band about forwarding closes the list
    // and is there for every preview.
    for (const QString &u : o.uyarilar)
        d->addWidget(new PzmBant(u, PzmBantTuru::tehlike));
    for (const QString &b : o.bilgiler)
        d->addWidget(new PzmBant(b, PzmBantTuru::notr));
    d->addWidget(new PzmBant(pzmFaturaIletimMetni(o), PzmBantTuru::bilgi));
    d->addStretch(1);
    return w;
}

// Builds the approval around a controller that is a child of the window and so ends with it. Texts
// that depend on the mode are chosen once here; everything that depends on the stage is left to
// ciz(). The preview is optional: it is absent for a forward and for a write taken up from the
// pending file.
PzmFaturaOnayPenceresi::PzmFaturaOnayPenceresi(Kapsayici &oturum, QString kanal, QString no,
                                               std::optional<PzmFaturaOnizleme> onizleme, PzmFaturaModu mod,
                                               QWidget *ust, std::shared_ptr<BekleyenYazmalar> bekleyen)
    : QWidget(ust), onizleme_(std::move(onizleme)) {
    kutuKur(this, QStringLiteral("pzm-fatura-onay"), 520);
    setMinimumWidth(520);
    new PzmEnterYut(this);
    d_ =
        new PzmFaturaOnayDenetleyici(oturum, std::move(kanal), std::move(no), mod, this, std::move(bekleyen));
    // The mode is read back from the controller, not from the argument: asked for kesim while an
    // open iletim is on file, the controller takes up the latter and the window must speak of
    // forwarding. kanal and no have been moved from by now, so the number also comes from d_.
    const bool iletim = d_->mod() == PzmFaturaModu::iletim;
    auto *d = dpxDikeyDuzen(this, 12, {20, 18, 20, 16});
    d->addWidget(pencereBasligi(iletim ? kYuklemeIkonu : kFaturaIkonu,
                                iletim ? QStringLiteral("Faturayı pazaryerine ilet")
                                       : QStringLiteral("Fatura kesim onayı"),
                                QStringLiteral("Sipariş ") + d_->no(), true,
                                QStringLiteral("İstek kimliği: ") + d_->akis().istekKimligi()));
    auto *alan = new QWidget;
    auto *g = dpxDikeyDuzen(alan, 10, {0, 0, 4, 0});
    if (d_->devralindi()) {
        devralinanBant_ =
            new PzmBant(QStringLiteral("Bu sipariş için daha önce gönderilen isteğin sonucu belli değil. "
                                       "Önce durumu sorgulayın; yeniden gönderim aynı istekle yapılır."),
                        PzmBantTuru::notr);
        devralinanBant_->setObjectName(QStringLiteral("pzm-fatura-devralinan"));
        g->addWidget(devralinanBant_);
    }
    if (iletim) {
        g->addWidget(new PzmBant(
            QStringLiteral("Kesilmiş fatura pazaryerine iletilecek. İletim pazaryerinde görünür."),
            PzmBantTuru::uyari));
    } else {
        g->addWidget(
            new PzmBant(QStringLiteral("Kesilen fatura GİB'e gider ve geri alınamaz. Hatalı faturayı "
                                       "düzeltmek için iptal/iade faturası gerekir."),
                        PzmBantTuru::tehlike, nullptr, {}, Ikon{0xf071}));
        // Without a preview the buyer and the total are left out, while the legal warning above
        // and the tick below stay.
        if (onizleme_) {
            g->addWidget(
                pzmSatirMetin(QStringLiteral("Alıcı"), crS(azAlan(onizleme_->alici, "unvan")), true));
            g->addWidget(pzmSatirMetin(QStringLiteral("Belge"), pzmFaturaTipi(*onizleme_)));
            g->addWidget(pzmSatirMetin(QStringLiteral("Genel toplam"), crPara(onizleme_->genel), true));
            if (pzmFaturaCanli(*onizleme_))
                g->addWidget(
                    pzmSatirMetin(QStringLiteral("Ortam"), QStringLiteral("CANLI — gerçek yasal belge")));
        }
        // Only issuing has the tick; a forward leaves onay_ unset, which ciz() tests. The box
        // merely reports the click, and the controller holds the value.
        onay_ = new DpxOnayKutusu(
            d_->onay(), QStringLiteral("Bu faturanın GİB'e gideceğini ve geri alınamayacağını onaylıyorum"),
            {}, [this](bool v) { d_->onayla(v); });
        onay_->setObjectName(QStringLiteral("pzm-fatura-onay-kutusu"));
        g->addWidget(onay_);
    }
    auto *durumAlani = new QWidget;
    // Room for one stage band from the start: the footer's buttons stay where they were clicked.
    durumAlani->setMinimumHeight(72);
    durumYeri_ = dpxDikeyDuzen(durumAlani);
    durumYeri_->setAlignment(Qt::AlignTop);
    g->addWidget(durumAlani);
    g->addStretch(1);
    alan_ = alan;
    kaydirma_ = kaydirma(alan);
    d->addWidget(kaydirma_, 1);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    // Closing is checked again at the click, although ciz() also disables the button while a
    // request is in flight.
    sol_ = new DpxDugme({.etiket = d_->solEtiket(),
                         .eylem =
                             [this] {
                                 if (d_->kapatilabilir())
                                     dpxDiyalogKapat(this);
                             }},
                        this);
    sol_->setObjectName(QStringLiteral("pzm-fatura-sol"));
    // The click only asks: gonder() does nothing unless the controller's gonderebilir() holds, so
    // for an issue the tick must be given first. Icon and mode stay fixed, while the label is
    // renewed by ciz().
    birincil_ = new DpxDugme({.etiket = d_->birincilEtiket(),
                              .simge = iletim ? kYuklemeIkonu : kFaturaIkonu,
                              .birincil = true,
                              .eylem = [this] { d_->gonder(); },
                              .tehlike = true},
                             this);
    birincil_->setObjectName(QStringLiteral("pzm-fatura-gonder"));
    alt->addWidget(sol_);
    alt->addWidget(birincil_);
    d->addLayout(alt);
    // Connected before the first draw, so each later change of stage reaches the window. The
    // controller is a child of the window, and Qt ends the connection when either is destroyed.
    connect(d_, &PzmFaturaOnayDenetleyici::degisti, this, &PzmFaturaOnayPenceresi::ciz);
    ciz();
}

void PzmFaturaOnayPenceresi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // The body built before the window showed counts only now.
    yuksekligiAyarla(kaydirma_, alan_, 480);
    // The left button gets the focus, so opening the window never leaves the keyboard on the
    // sending one.
    sol_->setFocus(Qt::OtherFocusReason);
}

// Brings the window in line with the controller: the stage bands are built anew, while the tick
// and the footer buttons are kept and only updated. It may run many times and takes nothing from
// the previous drawing.
void PzmFaturaOnayPenceresi::ciz() {
    // Once the write has succeeded or been verified, nothing of it is open any more.
    if (devralinanBant_ && d_->bitti())
        devralinanBant_->hide();
    // The check button sits inside this widget, and its own click can lead back here through
    // degisti; deleting at once would destroy the button during its handler.
    if (durum_) {
        durum_->hide();
        durum_->deleteLater();
    }
    // The old button goes with the old widget, so the pointer is cleared and set again only if a
    // band asks for it.
    sorgula_ = nullptr;
    durum_ = new QWidget;
    durum_->setObjectName(QStringLiteral("pzm-fatura-durum"));
    auto *d = dpxDikeyDuzen(durum_, 8);
    for (const PzmFaturaBandi &b : d_->bantlar()) {
        QWidget *sonda = nullptr;
        // A band has room for one widget at its end, and the spinner wins: a band marked both
        // doner and sorgula would show no check button.
        if (b.doner) {
            sonda = new DpxDonenSimge(12, P::mavi600);
        } else if (b.sorgula) {
            sorgula_ = new DpxDugme({.etiket = QStringLiteral("Durumu sorgula"), .eylem = [this] {
                                         d_->kontrolEt();
                                     }});
            sorgula_->setObjectName(QStringLiteral("pzm-fatura-sorgula"));
            sorgula_->setEnabled(d_->kontrolEdilebilir());
            sonda = sorgula_;
        }
        d->addWidget(new PzmBant(b.metin, bantTuru(b.ton), sonda));
        for (const auto &[etiket, deger] : b.satirlar)
            d->addWidget(pzmSatirMetin(etiket, deger));
    }
    durumYeri_->addWidget(durum_);
    durum_->show();
    yuksekligiAyarla(kaydirma_, alan_, 480);
    // The stage band is what to read now (an open outcome's keeps a second invoice away): once
    // laid out, the body scrolls so that it shows whole.
    if (!d_->bantlar().isEmpty()) {
        // Another redraw may replace the bands before the timer fires, hence the guarded pointer.
        // With the window as context, the call is dropped if the window is destroyed first.
        QPointer<QWidget> bant = durum_;
        QTimer::singleShot(0, this, [this, bant] {
            if (bant)
                kaydirma_->ensureWidgetVisible(bant, 0, 0);
        });
    }
    if (onay_) {
        // The controller's value is written back to the box, so the box cannot keep showing a tick
        // the controller did not accept.
        onay_->setDeger(d_->onay());
        onay_->setEnabled(d_->onayDegistirilebilir());
    }
    sol_->setEtiket(d_->solEtiket());
    sol_->setEnabled(!d_->mesgul());
    // After success or verification the sending button disappears and the left one remains to
    // close the window.
    birincil_->setVisible(!d_->bitti());
    birincil_->setEtiket(d_->birincilEtiket());
    birincil_->setEnabled(d_->gonderebilir());
}

// Leads one order through its invoice step. The strings are taken by value, so they live in the
// coroutine's frame across the waits. If there is no open write, canIssue is tested before
// canUpload: with both set, the user gets the preview and issues; with only canUpload, the
// approval opens directly for forwarding; with neither, the server's hint or a stock text is shown
// and the flow ends.
QCoro::Task<> pzmFaturaAkisi(QWidget *baglam, Kapsayici &oturum, PzmFatura durum, QString kanal, QString no) {
    QPointer<QWidget> ben(baglam);
    no = no.trimmed();
    std::optional<PzmFaturaModu> mod = pzmFaturaBekleyeni(*pzmBekleyenDosyasi(oturum), kanal, no);
    std::optional<PzmFaturaOnizleme> onizleme;
    // An open write of the order is settled first, in its own window, whatever the state says.
    if (!mod && !durum.canIssue) {
        if (!durum.canUpload) {
            const QString metin = durum.hint.isEmpty()
                                      ? QStringLiteral("Bu sipariş için yapılacak fatura işlemi yok.")
                                      : durum.hint;
            const QString baslik = QStringLiteral("Fatura işlemi yok");
            co_await dpxHata(baglam, baslik, metin);
            co_return;
        }
        mod = PzmFaturaModu::iletim;
    }
    if (!mod) {
        auto *pencere = new PzmFaturaOnizlemePenceresi(oturum, kanal, no);
        QPointer<PzmFaturaOnizlemePenceresi> p(pencere);
        // The preview is copied into a holder shared with the signal's handler, because the window
        // may already be deleted when the dialog's result arrives. It stays empty if the read
        // failed.
        auto alinan = std::make_shared<std::optional<PzmFaturaOnizleme>>();
        QObject::connect(pencere, &PzmFaturaOnizlemePenceresi::yuklendi, pencere, [p, alinan] {
            if (p)
                *alinan = p->onizleme();
        });
        const QVariant secim = co_await dpxDiyalogAc(baglam, pencere);
        // Three ways to stop: the calling widget is gone, the dialog was closed without true, or
        // no preview was captured.
        if (!ben || !secim.toBool() || !*alinan)
            co_return;
        onizleme = *alinan;
        mod = PzmFaturaModu::kesim;
    }
    // The mode is set on every path that gets here: from the pending file, from a forward, or from
    // the accepted preview.
    auto *onay = new PzmFaturaOnayPenceresi(oturum, kanal, no, std::move(onizleme), *mod);
    QPointer<PzmFaturaOnayPenceresi> o(onay);
    // A click outside does not close the approval, and other ways of closing are refused while
    // kapatilabilir() is false, so a request in flight keeps its window. Once the window is gone,
    // nothing is held back.
    DpxDiyalogAyari ayar{.disariTiklaKapatir = false, .kapatmaIzni = [o] {
                             return !o || o->kapatilabilir();
                         }};
    co_await dpxDiyalogAc(baglam, onay, std::move(ayar));
    // The refresh follows every closing, cancelled ones included, since the window's answer is not
    // looked at here; it is skipped if the calling widget is gone.
    if (ben)
        pzmTazele(oturum, false);
}

// Entry for callers that know only the channel and the order number: it reads the detail afresh,
// with retries, so the choice of step rests on the current invoice state. A failed read shows its
// error and opens no invoice window.
QCoro::Task<> pzmSiparisFaturasi(QWidget *baglam, Kapsayici &oturum, QString kanal, QString no) {
    QPointer<QWidget> ben(baglam);
    const PzmIstemci istemci = pzmIstemciProvider(oturum);
    // These copies serve both the read's lambda, which may run more than once, and the flow
    // started after it, so both use the same trimmed number.
    const QString k = kanal, n = no.trimmed();
    std::function<QCoro::Task<PzmSiparisDetayi>()> oku = [istemci, k, n] {
        return istemci.siparisDetayi(k, n);
    };
    QCoro::Task<IstekYaniti<PzmSiparisDetayi>> okuma =
        yanitiBekle(pzmOkumaTekrarli<PzmSiparisDetayi>(std::move(oku)));
    const IstekYaniti<PzmSiparisDetayi> detay = co_await std::move(okuma);
    if (!ben)
        co_return;
    if (!detay.deger) {
        const QString baslik = QStringLiteral("Faturanın durumu okunamadı");
        co_await dpxHata(baglam, baslik, pzmHataMetni(detay.hata));
        co_return;
    }
    co_await pzmFaturaAkisi(baglam, oturum, detay.deger->fatura, k, n);
}

} // namespace tarvix

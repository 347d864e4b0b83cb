/*
 * Draws the total cash band and the account cards, and carries out the deleting and reactivating
 * of an account. KbHesapBolumu makes one KbHesapKarti for each visible account and puts them in a
 * grid that sets its own columns. A card sends no request: its buttons pass the account and an
 * action word to the callback that came in through the section. kbHesapSil and kbHesapAktifEt are
 * coroutines that take a request id, wait for the answer, report the outcome back under that id,
 * and on success start the finance reload. KbHero and the section are redrawn through their goster
 * methods.
 */
#include "app/ekranlar/finans/kasa_banka/kb_hesap_kartlari.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_ad.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The look of an account kind: a light and a dark shade with an icon. The pill on a card uses both
// shades; the chip on the dark band uses the light one for its icon.
struct Ton {
    QRgb acik, koyu;
    char32_t simge;
    IkonStili stil = IkonStili::Dolu;
};

// A kind that is not named here gets the cash look, just as "kasa" does.
Ton tonu(const QString &tip) {
    using namespace Tema::Palet;
    if (tip == u"banka")
        return {mavi50, mavi700, 0xf19c};
    if (tip == u"pos")
        return {mor50, mor700, 0xf09d, IkonStili::Cizgi};
    if (tip == u"kredi_karti")
        return {amber50, amber700, 0xf09d};
    return {yesil50, yesil700, 0xf0d6};
}

QString renk(QRgb r) {
    return Tema::stilRengi(r);
}

// A tiny remainder of floating-point sums is not drawn as a debt: -0.001 stays in the normal
// colour, -0.01 turns red.
bool eksi(double x) {
    return x < -0.004;
}

QLabel *etiket(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb r, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    l->setFont(dpxYazi(boyut, agirlik));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(renk(r)));
    return l;
}

DpxDugme *simgeDugmesi(char32_t simge, const QString &ipucu, QRgb r, std::function<void()> eylem,
                       QWidget *ust) {
    auto *d = new DpxDugme(
        {.simge = Ikon{simge}, .eylem = std::move(eylem), .ipucu = ipucu, .ic = {7, 5, 7, 5}}, ust);
    d->setStyleSheet(QStringLiteral("color: %1;").arg(renk(r)));
    return d;
}

// One small monospaced grey line, cut with "…" where the card is narrow; the whole text as tooltip.
class KisaSatir final : public QWidget {
public:
    // The ignored horizontal policy with a zero width hint keeps a long bank name and IBAN from
    // widening the card. The height is that of one text line even when the text is empty.
    KisaSatir(QString metin, QWidget *ust) : QWidget(ust), metin_(std::move(metin)) {
        setFont(QFont(QStringLiteral("Consolas"), 8));
        setMinimumHeight(fontMetrics().height());
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        if (!metin_.isEmpty())
            setToolTip(metin_);
    }
    QSize sizeHint() const override { return {0, fontMetrics().height()}; }

protected:
    // The text is cut anew at each paint, so it follows the card's width without any resize
    // handling.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setPen(QColor::fromRgba(Tema::Palet::gri500));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(metin_, Qt::ElideRight, width()));
    }

private:
    QString metin_;
};

} // namespace

// Builds the labels once with placeholders; goster later changes only their texts and the colour
// of the total.
KbHero::KbHero(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kbHero"));
    // Lets the style sheet paint the background of a QWidget subclass, which would otherwise stay
    // unpainted. The "#kbHero" selector keeps the background and the rounding off the child
    // widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#kbHero { background: %1; border-radius: 14px; }").arg(renk(Tema::Palet::gri900)));
    auto *d = dpxDikeyDuzen(this, 4, {22, 18, 22, 18});
    d->addWidget(
        etiket(QStringLiteral("TOPLAM NAKİT · KASA + BANKA"), 11, QFont::Bold, Tema::Palet::gri400, this));
    toplam_ = etiket(QStringLiteral("—"), 30, QFont::ExtraBold, Tema::Palet::beyaz, this);
    toplam_->setObjectName(QStringLiteral("toplamNakit"));
    d->addWidget(toplam_);
    satir_ = etiket(QStringLiteral("Yükleniyor…"), 12, QFont::Normal, Tema::Palet::gri300, this);
    satir_->setWordWrap(true);
    d->addWidget(satir_);
    auto *cipler = new QWidget(this);
    auto *sd = new SarmaliDuzen(10, 10, false, cipler);
    // The order matters: goster fills cipDegerleri_ by index, so its value array must list the
    // kinds in this same order.
    for (const char *tip : {"kasa", "banka", "pos", "kredi_karti"}) {
        const QString t = QLatin1String(tip);
        // These two kinds are not part of the cash total, so their chips say so in the caption and
        // in the tooltip.
        const bool ayri = t == u"pos" || t == u"kredi_karti";
        auto *cip = new QWidget(cipler);
        cip->setObjectName(QStringLiteral("cip"));
        cip->setAttribute(Qt::WA_StyledBackground);
        cip->setStyleSheet(
            QStringLiteral("#cip { background: %1; border-radius: 10px; }").arg(renk(Tema::Palet::gri800)));
        auto *cd = dpxYatayDuzen(cip, 10, {12, 8, 14, 8});
        const Ton ton = tonu(t);
        auto *simge = etiket(QString::fromUcs4(&ton.simge, 1), 14, QFont::Normal, ton.acik, cip);
        simge->setFont(ikonYaziTipi(ton.stil, 14));
        cd->addWidget(simge);
        auto *yazilar = new QVBoxLayout;
        yazilar->setSpacing(2);
        yazilar->addWidget(
            etiket(finHesapTipEtiketi(t).toUpper() + (ayri ? QStringLiteral(" · ayrı") : QString()), 10.5,
                   QFont::Bold, Tema::Palet::gri400, cip));
        auto *deger = etiket(QStringLiteral("—"), 14, QFont::Bold, Tema::Palet::beyaz, cip);
        deger->setObjectName(QStringLiteral("cip_") + t);
        yazilar->addWidget(deger);
        cd->addLayout(yazilar);
        if (ayri)
            cip->setToolTip(finHesapTipEtiketi(t) + QStringLiteral(" \"Toplam Nakit\"e dahil değildir."));
        cipDegerleri_ << deger;
        sd->addWidget(cip);
    }
    d->addSpacing(8);
    d->addWidget(cipler);
}

// Without a summary each amount shows a dash, and the line below gives the error or says that
// loading goes on. Once there is a summary, an error passed along with it is not shown, so the
// last known figures stay readable.
void KbHero::goster(const std::optional<KbOzet> &ozet, std::exception_ptr hata) {
    if (!ozet) {
        toplam_->setText(QStringLiteral("—"));
        satir_->setText(hata ? finHataMetni(hata) : QStringLiteral("Yükleniyor…"));
        for (QLabel *l : cipDegerleri_)
            l->setText(QStringLiteral("—"));
        return;
    }
    const double nakit = ozet->toplamNakit();
    toplam_->setText(crPara(nakit));
    // This replaces the label's whole sheet, so the transparent background is repeated. White is
    // set as well, because an earlier negative total may have left the label red.
    toplam_->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                               .arg(renk(eksi(nakit) ? Tema::Palet::kirmizi300 : Tema::Palet::beyaz)));
    satir_->setText(
        QString::number(ozet->aktifHesap) +
        QStringLiteral(" aktif hesap · TRY · POS ve kredi kartı nakde dahil değil · tüm hesaplar net ") +
        crPara(ozet->net));
    // Same order as the chips made in the constructor.
    const double degerler[] = {ozet->kasa, ozet->banka, ozet->pos, ozet->krediKarti};
    for (int i = 0; i < 4; ++i)
        cipDegerleri_[i]->setText(crPara(degerler[i]));
}

QString KbHero::toplamMetni() const {
    return toplam_->text();
}

QString KbHero::satirMetni() const {
    return satir_->text();
}

// The card draws a snapshot of the account and has no way to update it; changed data means a new
// card. The rights decide which buttons exist, and a button that is not allowed is left out rather
// than disabled.
KbHesapKarti::KbHesapKarti(const FinHesap &h, bool filtrede, bool mesgul, const FinYetki &y,
                           KbHesapEylemi eylem, QWidget *ust)
    : QFrame(ust), hesap_(h), filtrede_(filtrede) {
    setObjectName(QStringLiteral("hesapKarti"));
    auto *d = dpxDikeyDuzen(this, 6, {14, 12, 14, 10});
    // Makes the click handler for one action word. It holds a copy of the callback and reads
    // hesap_ at the time of the click. The word is kept as a bare pointer, so it must be a string
    // literal, which lives as long as the program.
    const auto yap = [this, eylem](const char *e) {
        return [this, eylem, e] {
            eylem(hesap_, QLatin1String(e));
        };
    };

    auto *ust1 = new QHBoxLayout;
    ust1->setSpacing(6);
    const Ton ton = tonu(h.tip);
    ust1->addWidget(new DpxPill(h.tipEtiket, QColor::fromRgba(ton.acik), QColor::fromRgba(ton.koyu),
                                Ikon{ton.simge, ton.stil}, this));
    if (h.varsayilan) {
        auto *yildiz = etiket(QStringLiteral("\uf005"), 11, QFont::Normal, Tema::Palet::amber500, this);
        yildiz->setFont(ikonYaziTipi(IkonStili::Dolu, 11));
        yildiz->setToolTip(QStringLiteral("Varsayılan hesap"));
        ust1->addWidget(yildiz);
    }
    if (!h.aktif)
        ust1->addWidget(new DpxPill(QStringLiteral("PASİF"), QColor::fromRgba(Tema::Palet::gri100),
                                    QColor::fromRgba(Tema::Palet::gri600), Ikon{}, this));
    ust1->addStretch();
    if (mesgul)
        ust1->addWidget(new DpxDonenSimge(11, Tema::Palet::gri500, this));
    d->addLayout(ust1);

    auto *ad = new DpxAd(h.ad, yap("hareketler"), QFont::Bold, this);
    ad->setObjectName(QStringLiteral("hesapAdi"));
    d->addWidget(ad);

    QStringList banka;
    if (!h.bankaAdi.isEmpty())
        banka << h.bankaAdi;
    if (!h.iban.isEmpty())
        banka << ibanGoster(h.iban);
    // Added even when there is neither bank name nor IBAN: the empty line keeps its height, so the
    // balances of neighbouring cards stay level.
    d->addWidget(new KisaSatir(banka.join(QStringLiteral(" · ")), this));

    auto *bakiye = etiket(crPara(h.bakiye), 20, QFont::ExtraBold,
                          eksi(h.bakiye) ? Tema::Palet::kirmizi600 : Tema::Palet::gri900, this);
    bakiye->setObjectName(QStringLiteral("bakiye"));
    d->addWidget(bakiye);
    QString sayi = h.hareketSayisi < 1 ? QStringLiteral("Hareket yok")
                                       : QString::number(h.hareketSayisi) + QStringLiteral(" hareket");
    // The last day is shown only beside a count, so an account without movements never carries a
    // date.
    if (h.hareketSayisi >= 1 && !h.sonHareketTarihi.isEmpty())
        sayi += QStringLiteral(" · son ") + crTarih(h.sonHareketTarihi);
    d->addWidget(etiket(sayi, 11, QFont::Normal, Tema::Palet::gri500, this));

    auto *eylemler = new QHBoxLayout;
    eylemler->setSpacing(4);
    // A passive account takes no new movement or transfer, as the delete question also tells the
    // user, so both buttons need an active account besides the right to create.
    if (y.create && h.aktif) {
        eylemler->addWidget(simgeDugmesi(0xf0ec, QStringLiteral("Bu hesaba giriş/çıkış"), Tema::Palet::gri500,
                                         yap("hareket"), this));
        eylemler->addWidget(simgeDugmesi(0xf362, QStringLiteral("Bu hesaptan virman"), Tema::Palet::gri500,
                                         yap("virman"), this));
    }
    // The action word is the same whether the card is filtered or not; only the tooltip and colour
    // differ. The receiver has to work out whether the click sets the filter or clears it.
    auto *liste = simgeDugmesi(
        0xf03a,
        filtrede ? QStringLiteral("Tüm hesapların hareketleri") : QStringLiteral("Bu hesabın hareketleri"),
        filtrede ? Tema::Palet::mavi600 : Tema::Palet::gri500, yap("hareketler"), this);
    liste->setObjectName(QStringLiteral("hareketler"));
    eylemler->addWidget(liste);
    eylemler->addStretch();
    if (y.edit)
        eylemler->addWidget(
            simgeDugmesi(0xf304, QStringLiteral("Düzenle"), Tema::Palet::gri500, yap("duzenle"), this));
    // A card has at most one of these two buttons: a passive account can be activated with the
    // edit right, an active one deleted with the delete right. While a write on this account runs,
    // the button gets an empty action, so another click on it does not start the write twice.
    if (!h.aktif && y.edit) {
        auto *b = simgeDugmesi(0xf011, QStringLiteral("Aktif et"), Tema::Palet::yesil700,
                               mesgul ? std::function<void()>() : yap("aktif"), this);
        b->setObjectName(QStringLiteral("aktif"));
        eylemler->addWidget(b);
    } else if (h.aktif && y.delete_) {
        auto *b = simgeDugmesi(0xf1f8, QStringLiteral("Sil / pasife al"), Tema::Palet::kirmizi600,
                               mesgul ? std::function<void()>() : yap("sil"), this);
        b->setObjectName(QStringLiteral("sil"));
        eylemler->addWidget(b);
    }
    d->addLayout(eylemler);
    // The effect fades the whole card, its buttons included; they still take clicks.
    if (!h.aktif) {
        auto *soluk = new QGraphicsOpacityEffect(this);
        soluk->setOpacity(0.6);
        setGraphicsEffect(soluk);
    }
    cerceve();
}

void KbHesapKarti::cerceve() {
    using namespace Tema::Palet;
    // The filtered card keeps its thick blue border under the mouse; hovering only darkens the
    // thin grey border of the others.
    const QString kenar = filtrede_ ? QStringLiteral("2px solid %1").arg(renk(mavi600))
                                    : QStringLiteral("1px solid %1").arg(renk(uzerinde_ ? gri300 : gri200));
    // The selector limits the border to the card itself; without it the labels and other child
    // frames would be framed too.
    setStyleSheet(QStringLiteral("#hesapKarti { background: %1; border: %2; border-radius: 14px; }")
                      .arg(renk(beyaz), kenar));
}

// Hovering is tracked by hand, since the border depends on the filter state as well; leaveEvent
// undoes it.
void KbHesapKarti::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    cerceve();
    QFrame::enterEvent(olay);
}

void KbHesapKarti::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    cerceve();
    QFrame::leaveEvent(olay);
}

namespace {

// The cards in equal columns, 12 apart, as many as fit 250 wide, from one to six.
class KartIzgarasi final : public QWidget {
public:
    // Takes the cards over as children, so they are destroyed with the grid. The size policy must
    // announce height for width, or the parent layout would not ask for the height that goes with
    // the number of columns.
    explicit KartIzgarasi(QList<QWidget *> kartlar, QWidget *ust)
        : QWidget(ust), kartlar_(std::move(kartlar)) {
        for (QWidget *k : kartlar_)
            k->setParent(this);
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
    }
    bool hasHeightForWidth() const override { return true; }
    // Measuring and placing share one routine, so the height promised to the layout is the one the
    // cards take up.
    int heightForWidth(int w) const override { return yerlestir(w, false); }
    QSize sizeHint() const override { return {600, heightForWidth(600)}; }
    // A zero minimum lets the window become narrower than the hinted 600, and the grid then drops
    // to fewer columns.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent *) override { yerlestir(width(), true); }

private:
    // Lays the cards out row by row and returns the height needed; without uygula it only
    // measures. At a width of 800 there are 3 columns of (800 - 24) / 3 = 258, so 7 cards make
    // rows of 3, 3 and 1. Each row is as tall as its tallest card.
    int yerlestir(int w, bool uygula) const {
        const int n = KbHesapBolumu::sutunSayisi(w);
        // Comes back as at least 1, so the division below and the step of the loop are never by
        // zero.
        const int kartGenisligi = std::max(1, (w - (n - 1) * 12) / n);
        int y = 0;
        for (int i = 0; i < kartlar_.size(); i += n) {
            int satir = 0;
            for (int j = i; j < std::min<qsizetype>(i + n, kartlar_.size()); ++j)
                satir = std::max(satir, kartlar_[j]->sizeHint().height());
            for (int j = i; uygula && j < std::min<qsizetype>(i + n, kartlar_.size()); ++j)
                kartlar_[j]->setGeometry((j - i) * (kartGenisligi + 12), y, kartGenisligi, satir);
            y += satir + 12;
        }
        // Takes off the gap after the last row; with no cards, -12 becomes 0.
        return std::max(0, y - 12);
    }
    QList<QWidget *> kartlar_;
};

} // namespace

// The heading and its switch are built once and stay; goster replaces only what lies in govde_.
KbHesapBolumu::KbHesapBolumu(std::function<void(bool)> pasifDegisti, KbHesapEylemi eylem,
                             std::function<void()> yeniHesap, QWidget *ust)
    : QWidget(ust), pasifDegisti_(std::move(pasifDegisti)), eylem_(std::move(eylem)),
      yeniHesap_(std::move(yeniHesap)) {
    auto *kok = dpxDikeyDuzen(this, 10);
    auto *baslik = new QHBoxLayout;
    auto *simge = etiket(QStringLiteral("\uf555"), 14, QFont::Normal, Tema::Palet::gri600, this);
    simge->setFont(ikonYaziTipi(IkonStili::Dolu, 14));
    baslik->addWidget(simge);
    baslik->addWidget(etiket(QStringLiteral("Hesaplar"), 15, QFont::Bold, Tema::Palet::gri900, this));
    baslik->addStretch();
    // Caption and switch share one widget, so goster can hide them together.
    baslikSag_ = new QWidget(this);
    auto *sag = dpxYatayDuzen(baslikSag_);
    pasifMetni_ = etiket(QString(), 12, QFont::Normal, Tema::Palet::gri600, baslikSag_);
    sag->addWidget(pasifMetni_);
    // Made once: the switch reports its click from inside its own event, so it is never rebuilt.
    anahtar_ = new DpxAnahtar(false, pasifDegisti_, baslikSag_);
    anahtar_->setObjectName(QStringLiteral("pasifleriGoster"));
    sag->addWidget(anahtar_);
    baslik->addWidget(baslikSag_);
    kok->addLayout(baslik);
    govde_ = dpxDikeyDuzen();
    kok->addLayout(govde_);
}

// The account being filtered by stays visible even when it is passive and passive ones are hidden;
// otherwise the movement list would be narrowed by an account that has no card. A filter of 0
// means no account.
QList<FinHesap> KbHesapBolumu::gorunenler(const QList<FinHesap> &hesaplar, bool pasifler, qint64 filtre) {
    QList<FinHesap> l;
    for (const FinHesap &h : hesaplar)
        if (pasifler || h.aktif || (filtre > 0 && h.id == filtre))
            l << h;
    return l;
}

int KbHesapBolumu::sutunSayisi(int genislik) {
    // n columns need n * 250 + (n - 1) * 12, which is at most the width when n <= (width + 12) /
    // 262. A width of 511 gives one column, 512 gives two. Narrower than one card still gives 1,
    // and very wide screens stop at 6.
    return std::clamp((genislik + 12) / 262, 1, 6);
}

// Updates the heading, then builds one of three contents: a state card when there is no account
// list, a message card when no account is visible, or the grid of cards.
void KbHesapBolumu::goster(const Girdi &g) {
    // A page turn or a reload that brought the same accounts changes nothing here.
    if (cizilen_ == g)
        return;
    // Kept as the measure for the next call, so whatever the drawing depends on has to be part of
    // Girdi; a change outside it would not be drawn.
    cizilen_ = g;
    int pasif = 0;
    if (g.hesaplar)
        for (const FinHesap &h : *g.hesaplar)
            pasif += h.aktif ? 0 : 1;
    // With no passive account there is nothing to switch, so the caption and the switch disappear.
    baslikSag_->setVisible(pasif > 0);
    pasifMetni_->setText(QStringLiteral("Pasifleri göster (%1)").arg(pasif));
    anahtar_->setDeger(g.pasifleriGoster);

    QWidget *yeni = nullptr;
    // These pointers belong to the old content, which is deleted further down, so they are dropped
    // before the new cards are collected.
    kartlar_.clear();
    if (!g.hesaplar) {
        yeni = finDurumKarti(
            g.hata, {},
            QStringLiteral("Bu bölümü görüntüleme yetkiniz yok. Yöneticinizden \"Nakit\" görüntüleme izni "
                           "isteyin."));
    } else {
        const QList<FinHesap> gorunen = gorunenler(*g.hesaplar, g.pasifleriGoster, g.filtre);
        if (gorunen.isEmpty()) {
            QList<QWidget *> eylemler;
            // The button is offered only when no account exists at all and the user may create
            // one. If passive accounts are merely hidden, the text points to the switch instead.
            if (g.hesaplar->isEmpty() && g.yetki.create)
                eylemler << new DpxDugme(
                    {.etiket = QStringLiteral("İlk hesabı aç"), .birincil = true, .eylem = yeniHesap_});
            DpxDurumKarti::Ayar a;
            a.simge = Ikon{0xf19c};
            a.ton = Tema::Palet::gri500;
            a.metin =
                g.hesaplar->isEmpty()
                    ? QStringLiteral(
                          "Henüz hesap tanımlamadınız. \"Yeni Hesap\" ile kasanızı ve banka hesaplarınızı "
                          "açın; cari tahsilat/ödemeleri ve masraf ödemelerini hesaba bağlayarak paranın "
                          "nerede olduğunu takip edin.")
                    : QStringLiteral(
                          "Aktif hesap yok. Pasif hesapları görmek için \"Pasifleri göster\"i açın.");
            a.eylemler = eylemler;
            yeni = new DpxDurumKarti(std::move(a));
        } else {
            QList<QWidget *> kartlar;
            for (const FinHesap &h : gorunen) {
                auto *k = new KbHesapKarti(h, h.id == g.filtre, h.id == g.mesgul, g.yetki, eylem_);
                kartlar_ << k;
                kartlar << k;
            }
            yeni = new KartIzgarasi(kartlar, this);
        }
    }
    // The old content goes at once; the new one takes its place.
    if (icerik_) {
        // Deletion waits for the event loop: when a click on a card leads here, its button is
        // still handling that event and must not be destroyed under it. Hiding keeps the old
        // content from showing beside the new one until then.
        icerik_->hide();
        icerik_->deleteLater();
    }
    icerik_ = yeni;
    // Adding to the layout also gives the message card its parent; it was made without one.
    govde_->addWidget(icerik_);
}

namespace {

// An account write that did not go through: an open outcome reloads the finance reads, which show
// whether it happened; the reason stands in a message box.
QCoro::Task<> hesapYazmaHatasiGoster(QWidget *ekran, Kapsayici &oturum, std::exception_ptr hata,
                                     QString baslik) {
    const FinHata f = FinHata::den(hata);
    // A failure with a known outcome starts no reload; only the message follows.
    if (f.belirsiz())
        finTazele(oturum);
    const QString metin = f.message();
    co_await dpxHata(ekran, baslik, metin);
}

} // namespace

// Asks, sends the delete and reports the outcome; true means the request succeeded, even if the
// account was only made passive. The account is taken by value because the coroutine outlives the
// caller's expression. mesgul is called with true only after the user agrees, so a cancelled
// question never marks the card busy.
QCoro::Task<bool> kbHesapSil(QWidget *baglam, Kapsayici &oturum, FinHesap h,
                             std::function<void(bool)> mesgul) {
    // The screen may be closed at each co_await, so this guard is checked after the question and
    // after the request.
    QPointer<QWidget> ekran = baglam;
    // The count known to the card decides only the wording of the question. What really happened
    // is read from the answer: if a movement was added meanwhile, the question may say delete and
    // the notice still say passive.
    const bool hareketsiz = h.hareketSayisi < 1;
    DpxOnayAyari ayar;
    ayar.tehlike = true;
    ayar.metin = QStringLiteral("«") + h.ad + QStringLiteral("»");
    ayar.maddeler = {
        hareketsiz ? QStringLiteral("Hareketi olmayan hesap kalıcı olarak silinir.")
                   : QStringLiteral("Hesabın %1 hareketi var: silinmez, PASİFE alınır (hareketleri ve "
                                    "bakiyesi korunur).")
                         .arg(h.hareketSayisi),
        QStringLiteral("Pasif hesaba yeni hareket, virman ya da ödeme yazılamaz; istediğiniz zaman \"Aktif "
                       "et\" ile açabilirsiniz.")};
    const QString baslik = QStringLiteral("Hesap silinsin mi?");
    const QString dugme = hareketsiz ? QStringLiteral("Sil") : QStringLiteral("Pasife al");
    const bool evet = co_await dpxOnay(baglam, baslik, dugme, std::move(ayar));
    if (!evet || !ekran)
        co_return false;
    KbIstemci *istemci = &kbIstemciProvider(oturum);
    // The session may go while the request runs.
    QPointer<Kapsayici> k(&oturum);
    // The same delete asked again after an open outcome goes under the same id.
    const QString id = kbKimlikler(oturum).hesapSil.al(QStringLiteral("hesap-sil:%1").arg(h.id));
    if (mesgul)
        mesgul(true);
    // The answer arrives as either a value or an error instead of an exception, so the steps below
    // also run after a failure.
    QCoro::Task<IstekYaniti<KbHesapSilSonucu>> gorev = yanitiBekle(istemci->hesapSil(h.id, id));
    const IstekYaniti<KbHesapSilSonucu> yanit = co_await std::move(gorev);
    const std::optional<KbHesapSilSonucu> &s = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    // Reported before the check on the screen, so the outcome is recorded under its id even when
    // the user has left the page.
    if (k)
        kbKimlikler(*k).hesapSil.sonuc(hata);
    if (mesgul && ekran)
        mesgul(false);
    // With the screen or the session gone there is nowhere to show a message, but the caller still
    // learns whether the delete went through.
    if (!ekran || !k)
        co_return bool(s);
    if (s) {
        finTazele(*k);
        // The answer's own message comes first; the fixed texts step in only when it is empty.
        const QString m = !s->mesaj.isEmpty() ? s->mesaj
                          : s->pasifeAlindi() ? QStringLiteral("Hesap pasife alındı")
                                              : QStringLiteral("Hesap silindi");
        dpxBildirim(ekran, m, {.alt = h.ad});
        co_return true;
    }
    const QString hb = QStringLiteral("Hesap silinemedi");
    co_await hesapYazmaHatasiGoster(ekran, *k, hata, hb);
    co_return false;
}

// Takes the same course as kbHesapSil, but without a question and without a busy callback. Its ids
// come from a separate keeper, so activating and deleting the same account do not share one.
QCoro::Task<bool> kbHesapAktifEt(QWidget *baglam, Kapsayici &oturum, FinHesap h) {
    QPointer<QWidget> ekran = baglam;
    KbIstemci *istemci = &kbIstemciProvider(oturum);
    QPointer<Kapsayici> k(&oturum);
    const QString id = kbKimlikler(oturum).hesapAktif.al(QStringLiteral("hesap-aktif:%1").arg(h.id));
    QCoro::Task<IstekYaniti<KbYazmaSonucu>> gorev = yanitiBekle(istemci->hesapDurum(h.id, id));
    const IstekYaniti<KbYazmaSonucu> yanit = co_await std::move(gorev);
    const std::exception_ptr &hata = yanit.hata;
    if (k)
        kbKimlikler(*k).hesapAktif.sonuc(hata);
    // Success is judged by the missing error alone; the returned value is not read.
    if (!ekran || !k)
        co_return !hata;
    if (!hata) {
        finTazele(*k);
        dpxBildirim(ekran, QStringLiteral("Hesap aktif edildi"), {.alt = h.ad});
        co_return true;
    }
    const QString hb = QStringLiteral("Hesap aktif edilemedi");
    co_await hesapYazmaHatasiGoster(ekran, *k, hata, hb);
    co_return false;
}

} // namespace tarvix

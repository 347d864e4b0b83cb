/*
 * Shows the revision chain of one list row as a bordered panel: a header with a close button over
 * a body that is thrown away and rebuilt on each change. The constructor builds the header,
 * subscribes to the revision list under the row's id and calls yenile once; after that the
 * provider's signal calls it. yenile chooses between the cards, an empty notice, an error text and
 * a spinner, and kart builds one card per revision. A click travels from ZincirKarti through the
 * handler kart gave it to the ac_ callback with the revision's id.
 */
#include "app/ekranlar/teklif/liste/teklif_zincir_paneli.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/liste/teklif_liste_saglayicilar.h"
#include "app/ekranlar/teklif/teklif_hata_metni.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/ekranlar/teklif/tkl_baslik_satiri.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

namespace tarvix {

namespace {

constexpr QRgb kMor = Tema::Palet::mor600;
constexpr QRgb kAcikMor = Tema::Palet::mor50;

// One entry's card: highlighted for the row's own revision, clickable for the others.
class ZincirKarti : public QFrame {
public:
    // An empty tik makes the card passive: it keeps the normal cursor and mouseReleaseEvent
    // ignores it.
    ZincirKarti(bool vurgulu, std::function<void()> tik, QWidget *ust)
        : QFrame(ust), vurgulu_(vurgulu), tik_(std::move(tik)) {
        if (tik_)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(vurgulu_ ? kMor : Tema::Palet::gri200), 1));
        p.setBrush(QColor::fromRgba(vurgulu_ ? kAcikMor : Tema::Palet::beyaz));
        // The half-pixel inset centres the 1 px pen on the pixels: a card 200 wide is outlined
        // from 0.5 to 199.5, so no edge is cut off or blurred.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // The click counts on release and inside the card, so pressing, dragging out and letting
        // go cancels it.
        if (tik_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
            // The handler runs from a copy on the stack, because opening another revision may
            // destroy this card, and tik_ with it, while the call is still running.
            const std::function<void()> f = tik_;
            f();
        }
    }

private:
    bool vurgulu_;
    std::function<void()> tik_;
};

} // namespace

// satir_ is set in the initialiser list because the header text and the subscription below both
// read it. kapat is moved into the close button and not kept; ac is kept for the cards.
TeklifZincirPaneli::TeklifZincirPaneli(Kapsayici &oturum, TeklifSatiri satir, std::function<void()> kapat,
                                       std::function<void(qint64)> ac, QWidget *ust)
    : QWidget(ust), satir_(std::move(satir)), ac_(std::move(ac)) {
    setObjectName(QStringLiteral("teklif-zincir-paneli"));
    auto *dizi = dpxDikeyDuzen(this, 10, {14, 12, 14, 12});
    const TklBaslikSatiri bas = tklBaslikSatiri(this, Ikon{0xf126}, 13, kMor, baslikMetni(),
                                                dpxYazi(13, QFont::Bold), QMargins(0, 0, 0, 0), 8);
    QWidget *ust_ = bas.satir;
    QHBoxLayout *yatay = bas.dizi;
    QLabel *baslik = bas.baslik;
    baslik->setObjectName(QStringLiteral("teklif-zincir-baslik"));
    baslik->setMinimumWidth(40);
    // The text is cut to 240 px once, here, and the tooltip carries it in full. The small minimum
    // width lets the label shrink in a narrow panel without pushing the close button out.
    baslik->setText(baslik->fontMetrics().elidedText(baslikMetni(), Qt::ElideRight, 240));
    baslik->setToolTip(baslikMetni());
    auto *kapatDugmesi =
        new TklSimgeDugme(Ikon{0xf00d}, QStringLiteral("Kapat"), std::move(kapat), std::nullopt, 12, ust_);
    kapatDugmesi->setObjectName(QStringLiteral("teklif-zincir-kapat"));
    yatay->addWidget(kapatDugmesi);
    dizi->addWidget(ust_);
    dizi->addWidget(tklCizgi(this));
    govde_ = dpxDikeyDuzen();
    dizi->addLayout(govde_, 1);

    // The subscription is a member, so it lasts as long as the panel. The direct yenile call shows
    // the state the provider already has, since the signal tells of later changes. govde_ has to
    // exist by then.
    izleme_ = teklifRevizyonProvider(oturum).izle(satir_.id);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &TeklifZincirPaneli::yenile);
    yenile();
}

TeklifZincirPaneli::~TeklifZincirPaneli() = default;

QString TeklifZincirPaneli::baslikMetni() const {
    return QStringLiteral("Revizyon zinciri — ") + satir_.gorunenNo();
}

void TeklifZincirPaneli::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
    p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

// Highlight and click are decided separately: the entry is highlighted if its id is the row's or
// it is flagged buBelge, but the id alone decides whether it can be clicked. For row 12 with
// entries 10 and 12, card 12 gets no handler and card 10 calls ac_(10). A deleted revision stays
// clickable.
QWidget *TeklifZincirPaneli::kart(const TeklifRevizyon &r) {
    const bool bu = r.id == satir_.id || r.buBelge;
    std::function<void()> tik;
    if (r.id != satir_.id)
        tik = [this, id = r.id] {
            if (ac_)
                ac_(id);
        };
    auto *k = new ZincirKarti(bu, std::move(tik), nullptr);
    k->setObjectName(QStringLiteral("teklif-zincir-%1").arg(r.id));
    auto *dizi = dpxDikeyDuzen(k, 4, {10, 8, 10, 8});
    auto *bir = new QHBoxLayout;
    bir->setSpacing(6);
    bir->addWidget(new TklEtiket(QStringLiteral("R%1").arg(r.revizyon), kAcikMor, kMor, {}, {}, k));
    // An entry without a number shows its id instead, so id 42 reads "#42".
    QLabel *no = dpxDuzEtiket(r.no.isEmpty() ? QStringLiteral("#%1").arg(r.id) : r.no, k);
    no->setFont(dpxYazi(12.5, QFont::Bold));
    bir->addWidget(no);
    if (r.silindi)
        bir->addWidget(
            new TklEtiket(QStringLiteral("Silindi"), Tema::Palet::kirmizi50, Tema::Palet::kirmizi700, {},
                          QStringLiteral("Bu sürüm çöp kutusunda ya da kalıcı olarak silinmiş"), k));
    if (r.kilit)
        bir->addWidget(
            new TklEtiket(QString(), Tema::Palet::amber100, Tema::Palet::amber800, Ikon{0xf023},
                          QStringLiteral("Gönderildiği için kilitli; değişiklik için yeni revizyon"), k));
    bir->addStretch(1);
    dizi->addLayout(bir);
    auto *iki = new QHBoxLayout;
    iki->setSpacing(8);
    iki->addWidget(new TklDurumRozeti(r.durum, r.renk, false, k));
    QLabel *tarih = dpxDuzEtiket(tklTarih(r.tarih), k);
    tarih->setFont(dpxYazi(11.5));
    tarih->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    iki->addWidget(tarih);
    iki->addStretch(1);
    dizi->addLayout(iki);
    // One line per total; an entry without totals ends at the date row.
    for (const TeklifToplam &t : r.toplamlar) {
        QLabel *l = dpxDuzEtiket(tklToplamMetni(t), k);
        l->setFont(dpxYazi(12.5, QFont::Bold));
        dizi->addWidget(l);
    }
    return k;
}

// Rebuilds the body from the provider's current state. A value is tested first, so a list in hand
// stays on screen whatever the loading and error fields say.
void TeklifZincirPaneli::yenile() {
    if (icerik_) {
        // The old content is hidden at once so it takes no layout space beside the new one. It is
        // deleted later because this call may come from a click inside that very content.
        icerik_->hide();
        icerik_->deleteLater();
        icerik_ = nullptr;
    }
    const auto &d = izleme_.durum();
    QWidget *yeni = nullptr;
    if (d.deger) {
        if (d.deger->isEmpty()) {
            yeni = new DpxBos(Ikon{0xf126}, QStringLiteral("Bu belgenin başka sürümü yok."));
        } else {
            auto *kaydirma = dpxKaydirmaAlani();
            auto *liste = new QWidget;
            liste->setAutoFillBackground(false);
            auto *dizi = dpxDikeyDuzen(liste, 8);
            for (const TeklifRevizyon &r : *d.deger)
                dizi->addWidget(kart(r));
            dizi->addStretch(1);
            kaydirma->setWidget(liste);
            kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
            kaydirma->viewport()->setAutoFillBackground(false);
            // QScrollArea::setWidget turns the list's background fill on, so the transparency is
            // set after it. The cards are not affected, as they paint their own background.
            liste->setStyleSheet(QStringLiteral("background: transparent;"));
            yeni = kaydirma;
        }
    } else if (d.hata && !d.yukleniyor) {
        // Reached without a value and with no load running; while a retry runs, the spinner
        // replaces the earlier error.
        QLabel *l = dpxDuzEtiket(tklHataMetni(d.hata));
        l->setObjectName(QStringLiteral("teklif-zincir-hata"));
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
        yeni = l;
    } else {
        // Covers a running load and also a state with neither value nor error yet.
        auto *kutu = new QWidget;
        auto *dizi = new QHBoxLayout(kutu);
        dizi->addStretch(1);
        dizi->addWidget(new DpxDonenSimge(20, Tema::birincil, kutu));
        dizi->addStretch(1);
        yeni = kutu;
    }
    yeni->setParent(this);
    icerik_ = yeni;
    // A bare label is pinned to the top at full width, so a wrapped error starts under the header;
    // other content fills the area.
    govde_->addWidget(yeni, 1, yeni->inherits("QLabel") ? Qt::AlignTop : Qt::Alignment());
}

} // namespace tarvix

/*
 * Keeps the bell button in step with two sources: the reminder box, which gives the unread count
 * and the counter of new reminders, and the reminder service, which decides whether the bell is
 * shown. Both report by signals, and the constructor runs both handlers once to set the first
 * state. A click builds a new popup with its panel or closes the open one. The panel is given the
 * bell, whose methods refresh, navigate and mark as read. Popup, panel, badge and box are held by
 * guarded pointers, because they can be deleted apart from the bell.
 */
#include "app/ekranlar/takvim_ust/hatirlatma_zili.h"

#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/hatirlatma_bildirimi.h"
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"
#include "app/ekranlar/takvim/tk_bildirim.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim_ust/hatirlatma_paneli.h"
#include "app/ekranlar/takvim_ust/kose_rozeti.h"
#include "app/ekranlar/takvim_ust/zil_servisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace tarvix {

namespace {

// The popup frame: closes on a click outside and on Escape. A press on the bell closes it without
// reaching the bell, so that click does not open it again.
class ZilAcilir : public QFrame {
public:
    explicit ZilAcilir(QWidget *zil) : QFrame(zil, Qt::Popup), zil_(zil) {
        setObjectName(QStringLiteral("zil-acilir"));
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void mousePressEvent(QMouseEvent *olay) override {
        // An open popup also receives presses outside itself, so the position is mapped to the
        // bell through global coordinates. The attribute has to be set before the base handler,
        // which closes the popup on an outside press.
        if (zil_ && zil_->rect().contains(zil_->mapFromGlobal(olay->globalPosition().toPoint())))
            setAttribute(Qt::WA_NoMouseReplay);
        QFrame::mousePressEvent(olay);
    }
    void keyPressEvent(QKeyEvent *olay) override {
        if (olay->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QFrame::keyPressEvent(olay);
    }

private:
    QPointer<QWidget> zil_;
};

} // namespace

HatirlatmaZili::HatirlatmaZili(Kapsayici &oturum, QWidget *ust)
    : HatirlatmaZili(hatirlatmaKutusuProvider(oturum), oturum.al<ZilServisi>(),
                     [k = &oturum](const QString &rota) { ekranaGit(*k, rota); }, ust) {
    // Set only by this constructor, so the destructor gives the context back just when it was
    // registered here.
    oturum_ = &oturum;
    hatirlatmaBaglamiKaydet(oturum, this);
}

HatirlatmaZili::HatirlatmaZili(HatirlatmaKutusu &kutu, ZilServisi &servis, Git git, QWidget *ust)
    : QAbstractButton(ust), kutu_(&kutu), servis_(servis), git_(std::move(git)) {
    setObjectName(QStringLiteral("hatirlatma-zili"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    rozet_ = new KoseRozeti(this, kare(), QStringLiteral("#EF4444"));
    rozet_->setObjectName(QStringLiteral("hatirlatma-zili-rozet"));

    sallanma_ = new QVariantAnimation(this);
    sallanma_->setStartValue(1.0);
    sallanma_->setEndValue(0.0);
    sallanma_->setDuration(kSallanmaMs);
    connect(sallanma_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));

    // The counter's present value is the starting point, so reminders counted before the bell was
    // made do not shake it.
    sonYeniSayaci_ = kutu.durum().yeniSayaci;
    connect(this, &QAbstractButton::clicked, this, &HatirlatmaZili::degistir);
    connect(&kutu, &HatirlatmaKutusu::degisti, this, &HatirlatmaZili::durumDegisti);
    connect(&servis_, &ZilServisi::varDegisti, this, &HatirlatmaZili::servisDegisti);
    connect(&servis_, &ZilServisi::acIstegi, this, [this] {
        // ac() deletes an existing popup before building a new one, so a request while the panel
        // is open is dropped rather than resetting it.
        if (isVisible() && !acilir())
            ac();
    });
    servisDegisti();
    durumDegisti();
}

HatirlatmaZili::~HatirlatmaZili() {
    // The popup goes first, while the bell its panel was given still has its members. The badge is
    // normally a child of the bell's parent, so Qt would not delete it along with the bell.
    delete acilir_.data();
    delete rozet_.data();
    if (oturum_)
        hatirlatmaBaglamiBirak(*oturum_, this);
}

QString HatirlatmaZili::rozetMetni(qint64 okunmamis) {
    if (okunmamis < 1)
        return {};
    return okunmamis >= 100 ? QStringLiteral("99+") : QString::number(okunmamis);
}

QString HatirlatmaZili::rozet() const {
    // isHidden() tells whether the badge itself was hidden, so its text is reported even when the
    // window around it is not on screen.
    return rozet_ && !rozet_->isHidden() ? rozet_->text() : QString();
}

bool HatirlatmaZili::dolu() const {
    return kutu_ && kutu_->durum().okunmamis >= 1;
}

qreal HatirlatmaZili::aci() const {
    if (sallanma_->state() != QAbstractAnimation::Running)
        return 0;
    const qreal t = sallanma_->currentValue().toReal();
    // t runs from 1 down to 0, which makes four full swings whose reach shrinks from 0.35 radians
    // to none. At t = 0.8125 the sine is sin(6.5π) = 1, so the angle is 0.35 * 0.8125, about 0.28
    // radians or 16 degrees.
    return std::sin(8 * M_PI * t) * 0.35 * t;
}

void HatirlatmaZili::servisDegisti() {
    setVisible(servis_.var());
    if (!servis_.var() && acilir_) {
        // After the current frame: the change may come from inside the panel.
        QPointer<QFrame> acilir = acilir_;
        QTimer::singleShot(0, this, [acilir] {
            // The popup may have been closed and deleted before the timer fires; the guarded copy
            // is then null. It also keeps a popup opened in the meantime from being closed
            // instead.
            if (acilir)
                acilir->close();
        });
    }
}

void HatirlatmaZili::durumDegisti() {
    if (!kutu_)
        return;
    const qint64 n = kutu_->durum().okunmamis;
    setToolTip(n < 1 ? QStringLiteral("Hatırlatmalar")
                     : QStringLiteral("Hatırlatmalar (%1 okunmamış)").arg(n));
    if (rozet_)
        rozet_->metinAyarla(rozetMetni(n));
    const int yeni = kutu_->durum().yeniSayaci;
    // A change to 0 is remembered but does not shake the bell, so counting up again from 0 is
    // still noticed.
    if (yeni != sonYeniSayaci_) {
        sonYeniSayaci_ = yeni;
        if (yeni != 0) {
            // start() does nothing on a running animation; stopping it first makes the shake begin
            // anew.
            sallanma_->stop();
            sallanma_->start();
        }
    }
    update();
}

QFrame *HatirlatmaZili::acilir() const {
    // A closed popup is deleted only later by the event loop, so the pointer may still be set
    // while nothing is shown.
    return acilir_ && acilir_->isVisible() ? acilir_.data() : nullptr;
}

HatirlatmaPaneli *HatirlatmaZili::panel() const {
    return acilir() ? panel_.data() : nullptr;
}

void HatirlatmaZili::ac() {
    if (!kutu_)
        return;
    // Removes a popup that was closed but is still waiting for its deletion, so that there is
    // never more than one.
    delete acilir_.data();
    auto *acilir = new ZilAcilir(this);
    acilir_ = acilir;
    // The frame of the bell is painted highlighted while the popup is open, so its end needs a
    // repaint.
    connect(acilir, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    auto *d = new QVBoxLayout(acilir);
    d->setContentsMargins(0, 0, 0, 0);
    auto *panel = new HatirlatmaPaneli(*this, *kutu_, acilir);
    panel_ = panel;
    d->addWidget(panel);
    acilir->resize(panel->sizeHint());
    // The right edges of popup and square are aligned. QRect's right() and bottom() name the last
    // pixel inside, hence the + 1: the square ends at x 36 and y 42, and the popup starts 8 px
    // lower, at y 50 of the bell.
    const QPoint sagAlt = mapToGlobal(QPoint(kare().right() + 1, kare().bottom() + 1));
    acilir->move(sagAlt.x() - acilir->width(), sagAlt.y() + 8);
    acilir->show();
    acilir->setFocus();
    update();
    // Asked for after showing, so the panel opens at once with what the box already holds.
    kutu_->tazele();
}

void HatirlatmaZili::kapat() {
    if (acilir_)
        acilir_->close();
}

void HatirlatmaZili::degistir() {
    if (acilir())
        kapat();
    else
        ac();
}

void HatirlatmaZili::yenile() {
    if (kutu_)
        kutu_->tazele();
    // hemenYokla may be left unset, and calling an empty std::function throws.
    if (servis_.var() && servis_.hemenYokla)
        servis_.hemenYokla();
}

void HatirlatmaZili::gecmis() {
    kapat();
    if (git_)
        git_(QStringLiteral("/takvim/bildirim-gecmisi"));
}

void HatirlatmaZili::etkinligiAc(const TkBildirim &hatirlatma) {
    kapat();
    const QString gun = hatirlatmaGunu(hatirlatma);
    // The service opens the event itself when it offers that; otherwise the calendar route is
    // opened, on the reminder's day if there is one.
    if (servis_.var() && servis_.etkinligiAc) {
        servis_.etkinligiAc(hatirlatma.etkinlikId(), gun);
        return;
    }
    if (git_)
        git_(gun.isEmpty() ? QStringLiteral("/takvim") : QStringLiteral("/takvim?tarih=") + gun);
}

void HatirlatmaZili::bildir(const QString &metin, bool hata) {
    // A blank text gives no notification.
    if (metin.trimmed().isEmpty())
        return;
    DpxBildirimAyari ayar;
    ayar.hata = hata;
    dpxBildirim(this, metin, ayar);
}

QCoro::Task<> HatirlatmaZili::tumunuOku() {
    if (isaretleniyor_)
        co_return;
    kapat();
    QPointer<HatirlatmaZili> ben(this);
    DpxOnayAyari ayar;
    ayar.metin = QStringLiteral("Zamanı gelmiş, okunmamış hatırlatmaların tümü okundu olarak işaretlenir.");
    ayar.maddeler = {QStringLiteral("Etkinliklerin kendisi değişmez."),
                     QStringLiteral("Okunan hatırlatmalar \"Son 7 gün\" bölümünde görünür.")};
    const QString baslik = QStringLiteral("Tüm hatırlatmalar okundu yapılsın mı?");
    const QString onay = QStringLiteral("Tümünü okundu yap");
    const bool evet = co_await dpxOnay(this, baslik, onay, ayar);
    // The bell may have been destroyed while the question was open, so ben is tested before its
    // members are read. The flag is tested again because it is not yet set during the question,
    // and a second call could have got past the first test.
    if (!evet || !ben || !kutu_ || isaretleniyor_)
        co_return;
    isaretleniyor_ = true;
    QPointer<HatirlatmaKutusu> kutu = kutu_;
    try {
        // The wait can outlast the bell as well, so the code after it reaches the bell only
        // through a test of ben.
        const qint64 m = co_await kutu->tumunuOku();
        if (ben)
            bildir(m < 1 ? QStringLiteral("Okunmamış hatırlatma kalmamıştı.")
                         : QStringLiteral("%1 hatırlatma okundu olarak işaretlendi.").arg(m),
                   false);
    } catch (...) {
        if (ben)
            bildir(tkHataMetni(std::current_exception()), true);
    }
    // Reached after success and failure alike, since the catch takes every exception; otherwise
    // the bell would refuse further calls.
    if (ben)
        isaretleniyor_ = false;
}

void HatirlatmaZili::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool vurgulu = acilir() || uzerinde_;
    // Half a pixel inwards, so the 1 px outline falls on whole pixels and stays sharp under
    // antialiasing.
    const QRectF kutu = QRectF(kare()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(0xFFE6E9EF), 1));
    p.setBrush(vurgulu ? QColor(0xFFF8F9FB) : QColor(Qt::white));
    p.drawRoundedRect(kutu, 9, 9);
    // Unread reminders take precedence over the highlight: the glyph stays blue under the mouse
    // and only the background changes.
    QColor renk(dolu() ? 0xFF2563EB : (vurgulu ? 0xFF1F2937 : 0xFF4B5563));
    const QPointF orta = QRectF(kare()).center();
    p.translate(orta);
    // aci() is in radians, while QPainter turns by degrees. The frame is already drawn, so only
    // the glyph shakes.
    p.rotate(aci() * 180.0 / M_PI);
    p.translate(-orta);
    ikonCiz(p, QRectF(kare()), {0xF0F3, dolu() ? IkonStili::Dolu : IkonStili::Cizgi}, 15, renk);
}

void HatirlatmaZili::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(olay);
}

void HatirlatmaZili::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(olay);
}

} // namespace tarvix

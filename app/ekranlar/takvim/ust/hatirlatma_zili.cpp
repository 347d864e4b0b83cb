/*
 * Keeps the reminder bell in step with two sources: the box's state sets the tooltip, badge and
 * shake, and the service's running flag shows or hides the whole button. Their signals lead to
 * durumDegisti and servisDegisti, which read the state afresh instead of taking it from the
 * signal. The base class has the popup's content made in paneliKur, and the panel gets the bell
 * itself, whose public methods refresh, navigate, open an event or mark all as read. The last of
 * these is a coroutine, so it checks after each wait that the bell still exists.
 */
#include "app/ekranlar/takvim/ust/hatirlatma_zili.h"

#include "app/core/tema.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/hatirlatma_bildirimi.h"
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"
#include "app/ekranlar/takvim/tk_bildirim.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/ekranlar/takvim/ust/hatirlatma_paneli.h"
#include "app/ekranlar/takvim/ust/zil_servisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_kose_rozeti.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFrame>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace tarvix {

HatirlatmaZili::HatirlatmaZili(Kapsayici &oturum, QWidget *ust)
    : HatirlatmaZili(
          hatirlatmaKutusuProvider(oturum), oturum.al<ZilServisi>(),
          [k = &oturum](const QString &rota) { ekranaGit(*k, rota); }, ust) {
    // Set only by this constructor. A bell built straight from a box and a service registers no
    // context, and its destructor then has none to release.
    oturum_ = &oturum;
    hatirlatmaBaglamiKaydet(oturum, this);
}

HatirlatmaZili::HatirlatmaZili(HatirlatmaKutusu &kutu, ZilServisi &servis, Git git, QWidget *ust)
    : DpxAcilirDugme({0xF0F3, IkonStili::Cizgi}, QStringLiteral("zil-acilir"), ust), kutu_(&kutu),
      servis_(servis), git_(std::move(git)) {
    setObjectName(QStringLiteral("hatirlatma-zili"));

    rozet_ = new DpxKoseRozeti(this, kare(), Tema::Palet::kirmizi500);
    rozet_->setObjectName(QStringLiteral("hatirlatma-zili-rozet"));

    // The value runs down from 1 to 0 and is the strength left in the shake; aci() turns it into
    // an angle.
    sallanma_ = new QVariantAnimation(this);
    sallanma_->setStartValue(1.0);
    sallanma_->setEndValue(0.0);
    sallanma_->setDuration(kSallanmaMs);
    connect(sallanma_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));

    // Taken before the first durumDegisti below, so that reminders already counted when the bell
    // is built do not shake it.
    sonYeniSayaci_ = kutu.durum().yeniSayaci;
    connect(&kutu, &HatirlatmaKutusu::degisti, this, &HatirlatmaZili::durumDegisti);
    connect(&servis_, &ZilServisi::varDegisti, this, &HatirlatmaZili::servisDegisti);
    // A request is dropped while the bell is not visible or its popup is already open.
    connect(&servis_, &ZilServisi::acIstegi, this, [this] {
        if (isVisible() && !acilir())
            ac();
    });
    // The signals report later changes only, so both handlers run once here to set the starting
    // state.
    servisDegisti();
    durumDegisti();
}

HatirlatmaZili::~HatirlatmaZili() {
    delete acilirNesnesi(); // its panel uses this bell
    // QWidget would delete its children only after this class's members are gone, so the badge
    // goes here. The pointer reads null if the badge went earlier, and deleting null does nothing.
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
    return rozet_ && !rozet_->isHidden() ? rozet_->text() : QString();
}

bool HatirlatmaZili::dolu() const {
    return kutu_ && kutu_->durum().okunmamis >= 1;
}

// Makes four full swings that fade out as t falls from 1 to 0. Both ends give 0, so the bell
// starts and stops upright. At t = 0.9375 the sine is -1 and the angle -0.328 radians, about 19
// degrees.
qreal HatirlatmaZili::aci() const {
    if (sallanma_->state() != QAbstractAnimation::Running)
        return 0;
    const qreal t = sallanma_->currentValue().toReal();
    return std::sin(8 * M_PI * t) * 0.35 * t;
}

void HatirlatmaZili::servisDegisti() {
    setVisible(servis_.var());
    if (!servis_.var() && acilirNesnesi()) {
        // After the current frame: the change may come from inside the panel.
        QPointer<QFrame> acilir = acilirNesnesi();
        // The guarded pointer covers a popup that is deleted before the timer fires, and the bell
        // as context cancels the call if the bell goes first.
        QTimer::singleShot(0, this, [acilir] {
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
    // Any change of the counter is remembered, but a change to 0 does not shake the bell: 3 to 4
    // shakes, 4 to 0 is only recorded, 0 to 1 shakes again.
    if (yeni != sonYeniSayaci_) {
        sonYeniSayaci_ = yeni;
        if (yeni != 0) {
            // start() does nothing on a running animation, so it is stopped first to begin again
            // at full strength.
            sallanma_->stop();
            sallanma_->start();
        }
    }
    update();
}

// Null whenever acilir() is null, even if the panel object itself still exists.
HatirlatmaPaneli *HatirlatmaZili::panel() const {
    return acilir() ? panel_.data() : nullptr;
}

QWidget *HatirlatmaZili::paneliKur(QWidget *acilir) {
    if (!kutu_)
        return nullptr;
    auto *panel = new HatirlatmaPaneli(*this, *kutu_, acilir);
    panel_ = panel;
    return panel;
}

void HatirlatmaZili::acildi() {
    acilir()->setFocus();
    kutu_->tazele();
}

void HatirlatmaZili::yenile() {
    if (kutu_)
        kutu_->tazele();
    // The poll function is optional, so it is tested before the call.
    if (servis_.var() && servis_.hemenYokla)
        servis_.hemenYokla();
}

void HatirlatmaZili::gecmis() {
    kapat();
    if (git_)
        git_(QStringLiteral("/takvim/bildirim-gecmisi"));
}

// The service's own handler comes first. Without it the calendar route opens on the reminder's
// day: 2025-03-05 gives "/takvim?tarih=2025-03-05", and an empty day gives plain "/takvim".
void HatirlatmaZili::etkinligiAc(const TkBildirim &hatirlatma) {
    kapat();
    const QString gun = hatirlatmaGunu(hatirlatma);
    if (servis_.var() && servis_.etkinligiAc) {
        servis_.etkinligiAc(hatirlatma.etkinlikId(), gun);
        return;
    }
    if (git_)
        git_(gun.isEmpty() ? QStringLiteral("/takvim") : QStringLiteral("/takvim?tarih=") + gun);
}

void HatirlatmaZili::bildir(const QString &metin, bool hata) {
    if (metin.trimmed().isEmpty())
        return;
    DpxBildirimAyari ayar;
    ayar.hata = hata;
    dpxBildirim(this, metin, ayar);
}

// Asks first, then marks. The flag is set only after the user agrees, so it is tested again after
// the dialog: of two calls waiting for an answer, the second to agree finds the flag set and
// leaves.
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
    // ben is tested before the members, which are gone if the bell was destroyed while the dialog
    // was open.
    if (!evet || !ben || !kutu_ || isaretleniyor_)
        co_return;
    isaretleniyor_ = true;
    // This copy lives in the coroutine's frame, not in the bell.
    QPointer<HatirlatmaKutusu> kutu = kutu_;
    try {
        const qint64 m = co_await kutu->tumunuOku();
        if (ben)
            bildir(m < 1 ? QStringLiteral("Okunmamış hatırlatma kalmamıştı.")
                         : QStringLiteral("%1 hatırlatma okundu olarak işaretlendi.").arg(m),
                   false);
    } catch (...) {
        if (ben)
            bildir(tkHataMetni(std::current_exception()), true);
    }
    // Reached after a failure too, so the user can try again.
    if (ben)
        isaretleniyor_ = false;
}

// Unread reminders decide the colour before hovering does, so a solid bell looks the same under
// the pointer.
void HatirlatmaZili::simgeCiz(QPainter &p, const QRectF &alan, bool vurgu) {
    const QColor renk = QColor::fromRgba(dolu()  ? Tema::birincil
                                         : vurgu ? Tema::Palet::kul800
                                                 : Tema::Palet::kul600);
    const QPointF orta = alan.center();
    // Moves the origin to the icon's centre and back, so that the bell turns about its middle and
    // not the widget's corner. QPainter takes degrees, while aci() gives radians.
    p.translate(orta);
    p.rotate(aci() * 180.0 / M_PI);
    p.translate(-orta);
    ikonCiz(p, alan, {0xF0F3, dolu() ? IkonStili::Dolu : IkonStili::Cizgi}, 15, renk);
}

} // namespace tarvix

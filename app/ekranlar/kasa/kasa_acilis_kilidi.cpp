#include "app/ekranlar/kasa/kasa_acilis_kilidi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_oturum.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/pencere_kilidi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tarvix {

namespace {

const QString kSatisRotasi = QStringLiteral("/kasa-satis");
// Enough for the sale screen to read its own session file; a screen that never locks (the file
// changed meanwhile) gets the window back after it.
constexpr int kSatisBeklemesiMs = 10000;

bool kasaRotasi(const QString &rota) {
    return rota == kSatisRotasi || rota.startsWith(kSatisRotasi + QLatin1Char('/'));
}

// The cover over the whole shell while the start decides; it follows the shell's size.
class AcilisPerdesi final : public QWidget {
public:
    explicit AcilisPerdesi(QWidget *kabuk) : QWidget(kabuk) {
        setObjectName(QStringLiteral("kasaAcilisPerdesi"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        kabuk->installEventFilter(this);
        setGeometry(kabuk->rect());
        raise();
        show();
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (nesne == parentWidget() &&
            (olay->type() == QEvent::Resize || olay->type() == QEvent::ChildAdded)) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        return false;
    }
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(Tema::Palet::gri900)); }
};

QCoro::Task<> surdur(QPointer<QWidget> perde, Kapsayici *oturum, KasaYerel *yerel, qint64 firma,
                     qint64 kullanici) {
    const bool kilitli = co_await yerel->kilitliMi(firma, kullanici);
    if (!perde)
        co_return;
    PencereKilidi &kilit = pencereKilidiProvider(*oturum);
    // Let go first: the route refuses every move while the window is held.
    kilit.birak(perde);
    if (!kilitli) {
        perde->deleteLater();
        co_return;
    }
    if (!kasaRotasi(oturum->al<SeciliRota>().deger()))
        ekranaGit(*oturum, kSatisRotasi);
    // The cover stays until the till's own lock holds the window.
    QWidget *p = perde;
    QObject::connect(&kilit, &PencereKilidi::degisti, p, [p](bool tutuluyor) {
        if (tutuluyor)
            p->deleteLater();
    });
    QTimer::singleShot(kSatisBeklemesiMs, p, &QObject::deleteLater);
}

} // namespace

void kasaKilidiniAcilistaSurdur(Kapsayici &oturum, QObject *kabuk) {
    auto *w = qobject_cast<QWidget *>(kabuk);
    const KasaOturum &kasiyer = kasaOturumProvider(oturum).deger();
    if (!w || kasiyer.kullanici == 0)
        return;
    auto *perde = new AcilisPerdesi(w);
    pencereKilidiProvider(oturum).tut(perde);
    surdur(perde, &oturum, &kasaYerelProvider(oturum), kasiyer.firma, kasiyer.kullanici);
}

} // namespace tarvix

/*
 * Builds an error box with a badge, a title, an optional detail line and one button, then opens it
 * as a dialog and waits for it. The button and the Enter keys both end in dpxDiyalogKapat, which
 * closes the box and so lets the waiting coroutine finish.
 */
#include "dpx_hata.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/kutu_dugmesi.h"
#include "app/kit/mesaj_kutusu.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

namespace {

class DpxUyariKutusu : public MesajKutusu {
public:
    DpxUyariKutusu(const QString &baslik, const QString &detay) : MesajKutusu(380) {
        setObjectName(QStringLiteral("dpxUyariKutusu"));
        QVBoxLayout *d = dizi();
        d->addWidget(ikonRozeti(Ikon{0xF00D, IkonStili::Dolu}, QColor(Tema::Palet::kirmizi600),
                                QColor(Tema::Palet::kirmizi50), this),
                     0, Qt::AlignHCenter);
        d->addSpacing(14);
        d->addWidget(baslikEtiketi(baslik, Qt::AlignHCenter, this));
        // An empty detail drops its 6 px gap too, so the title is followed by the 20 px above the
        // button, not by 26.
        if (!detay.isEmpty()) {
            d->addSpacing(6);
            d->addWidget(aciklamaEtiketi(detay, Qt::AlignHCenter, this));
        }
        d->addSpacing(20);
        auto *tamam = new KutuDugmesi({QStringLiteral("Tamam"), QColor(Tema::Palet::kirmizi600)}, this);
        tamam->setObjectName(QStringLiteral("tamam"));
        tamam->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(tamam, &QAbstractButton::clicked, this, [this] { dpxDiyalogKapat(this); });
        d->addWidget(tamam);
        ilkOdak(tamam);
    }

protected:
    // Key_Return is the main key and Key_Enter the keypad's; both skip the base class, which gets
    // every other key.
    void keyPressEvent(QKeyEvent *olay) override {
        // Enter anywhere in the box closes it, whatever has the focus.
        if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
            olay->accept();
            dpxDiyalogKapat(this);
            return;
        }
        MesajKutusu::keyPressEvent(olay);
    }
};

} // namespace

QCoro::Task<> dpxHata(QWidget *baglam, QString baslik, QString detay) {
    co_await dpxDiyalogAc(baglam, new DpxUyariKutusu(baslik, detay));
}

} // namespace tarvix

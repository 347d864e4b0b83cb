/*
 * Builds a confirm box and waits for the answer in a coroutine. dpxOnay makes the box, hands it to
 * dpxDiyalogAc and is suspended until the dialog ends; the box's two buttons end it through
 * dpxDiyalogKapat with false or true, and that value comes back as the QVariant. The box is filled
 * once, in its constructor, from an ayar it does not keep.
 */
#include "dpx_onay.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kirilan_etiket.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/dpx_yuvarlak_kutu.h"
#include "app/kit/kutu_dugmesi.h"
#include "app/kit/mesaj_kutusu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Shared by both buttons so that they keep the same inner spacing though they are different
// classes.
constexpr QMargins kDugmeIci{18, 10, 18, 10};

// The pale panel that lists the points behind hollow round bullets.
class MaddePaneli : public QWidget {
public:
    MaddePaneli(const QStringList &maddeler, QWidget *ust) : QWidget(ust) {
        setObjectName(QStringLiteral("maddeler"));
        auto *d = dpxDikeyDuzen(this, 6, {14, 12, 14, 12});
        for (const QString &madde : maddeler) {
            auto *satir = dpxYatayDuzen(nullptr, 8);
            auto *nokta = new Nokta(this);
            // Held at the top, the bullet stays beside the first line when the point wraps onto
            // several.
            satir->addWidget(nokta, 0, Qt::AlignTop);
            auto *e = new DpxKirilanEtiket(madde, this);
            e->setFont(dpxYazi(12.8));
            e->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                 .arg(Tema::stilRengi(Tema::Palet::gri700)));
            // Stretch 1 gives the text all the width the bullet leaves, and the wrapping follows
            // from that.
            satir->addWidget(e, 1);
            d->addLayout(satir);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        dpxYuvarlakKutuDuzCiz(ressam, QRectF(rect()), 10, QColor(Tema::Palet::gri200),
                              QColor(Tema::Palet::gri50));
    }

private:
    class Nokta : public QWidget {
    public:
        // The circle is centred in this size: 4 is half of 8 and 8.5 half of 17. Its radius 2.75
        // plus half the 1.5 pen makes 3.5, which leaves half a pixel free at the left and right.
        explicit Nokta(QWidget *ust) : QWidget(ust) { setFixedSize(8, 17); }

    protected:
        void paintEvent(QPaintEvent *) override {
            QPainter ressam(this);
            ressam.setRenderHint(QPainter::Antialiasing);
            ressam.setPen(QPen(QColor(Tema::Palet::gri400), 1.5));
            ressam.drawEllipse(QPointF(4, 8.5), 2.75, 2.75);
        }
    };
};

class DpxOnayKutusu : public MesajKutusu {
public:
    DpxOnayKutusu(const QString &baslik, const QString &onayEtiketi, const DpxOnayAyari &ayar)
        : MesajKutusu(420) {
        setObjectName(QStringLiteral("dpxOnayKutusu"));
        QVBoxLayout *d = dizi();
        if (ayar.tehlike)
            d->addWidget(ikonRozeti(Ikon{0xF071, IkonStili::Dolu}, QColor(Tema::Palet::kirmizi600),
                                    QColor(Tema::Palet::kirmizi50), this),
                         0, Qt::AlignHCenter);
        else
            d->addWidget(ikonRozeti(Ikon{0xF059, IkonStili::Cizgi}, QColor(Tema::Palet::mavi600),
                                    QColor(Tema::Palet::mavi50), this),
                         0, Qt::AlignHCenter);
        d->addSpacing(14);
        d->addWidget(baslikEtiketi(baslik, Qt::AlignHCenter, this));
        // The gap is added together with its text, so a box without a description has no double
        // space; the list of points below does the same.
        if (!ayar.metin.isEmpty()) {
            d->addSpacing(6);
            d->addWidget(aciklamaEtiketi(ayar.metin, Qt::AlignHCenter, this));
        }
        if (!ayar.maddeler.isEmpty()) {
            d->addSpacing(12);
            d->addWidget(new MaddePaneli(ayar.maddeler, this));
        }
        d->addSpacing(20);

        auto *satir = dpxYatayDuzen(nullptr, 10);
        // This stretch and its twin after the second button keep the pair in the middle of the
        // row.
        satir->addStretch(1);
        DpxDugme::Ayar vazgecAyari;
        vazgecAyari.etiket = QStringLiteral("Vazgeç");
        vazgecAyari.ic = kDugmeIci;
        vazgecAyari.eylem = [this] {
            dpxDiyalogKapat(this, false);
        };
        auto *vazgec = new DpxDugme(vazgecAyari, this);
        vazgec->setObjectName(QStringLiteral("vazgec"));
        satir->addWidget(vazgec);
        // Sized as the kit button beside it, in the action's colour.
        auto *onay = new KutuDugmesi({onayEtiketi,
                                      QColor(ayar.tehlike ? Tema::Palet::kirmizi600 : Tema::Palet::mavi600),
                                      12.8, kDugmeIci},
                                     this);
        onay->setObjectName(QStringLiteral("onay"));
        connect(onay, &QAbstractButton::clicked, this, [this] { dpxDiyalogKapat(this, true); });
        satir->addWidget(onay);
        satir->addStretch(1);
        d->addLayout(satir);
        ilkOdak(onay);
    }
};

} // namespace

// The parameters are taken by value: they live in the coroutine's frame, so a caller's temporaries
// may be gone while the box is open.
QCoro::Task<bool> dpxOnay(QWidget *baglam, QString baslik, QString onayEtiketi, DpxOnayAyari ayar) {
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, new DpxOnayKutusu(baslik, onayEtiketi, ayar));
    // Only an explicit true counts: every other way out of the box is a refusal.
    co_return sonuc.typeId() == QMetaType::Bool &&sonuc.toBool();
}

} // namespace tarvix

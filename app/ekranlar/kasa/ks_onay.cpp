#include "app/core/tema.h"
#include "app/ekranlar/kasa/ks_diyalog_parcalari.h"
#include "app/ekranlar/kasa/ks_diyaloglar.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/mesaj_kutusu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The points in a light box, one line each.
class Maddeler : public QWidget {
public:
    Maddeler(const QStringList &maddeler, QWidget *ust) : QWidget(ust) {
        setObjectName(QStringLiteral("maddeler"));
        auto *d = dpxDikeyDuzen(this, 4, {14, 10, 14, 10});
        for (const QString &m : maddeler) {
            auto *e = new QLabel(QStringLiteral("•  ") + m, this);
            e->setTextFormat(Qt::PlainText);
            e->setWordWrap(true);
            e->setFont(dpxYazi(13));
            e->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                 .arg(Tema::stilRengi(Tema::Palet::gri700)));
            d->addWidget(e);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
        ressam.setBrush(QColor::fromRgba(Tema::Palet::gri50));
        ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

class OnayKutusu : public MesajKutusu {
public:
    OnayKutusu(const QString &baslik, const QString &evetMetni, const KsOnayAyari &ayar)
        : MesajKutusu(440), bekci_(ayar.saat) {
        setObjectName(QStringLiteral("ks-onay-kutusu"));
        QVBoxLayout *d = dizi();
        if (ayar.tehlike)
            d->addWidget(ikonRozeti(Ikon{0xF071, IkonStili::Dolu}, QColor::fromRgba(Tema::Palet::kirmizi600),
                                    QColor::fromRgba(Tema::Palet::kirmizi50), this),
                         0, Qt::AlignHCenter);
        else
            d->addWidget(ikonRozeti(Ikon{0xF059, IkonStili::Dolu}, QColor::fromRgba(Tema::Palet::mavi600),
                                    QColor::fromRgba(Tema::Palet::mavi50), this),
                         0, Qt::AlignHCenter);
        d->addSpacing(14);
        d->addWidget(baslikEtiketi(baslik, Qt::AlignHCenter, this));
        if (!ayar.metin.isEmpty()) {
            d->addSpacing(6);
            auto *m = aciklamaEtiketi(ayar.metin, Qt::AlignHCenter, this);
            m->setObjectName(QStringLiteral("aciklama"));
            d->addWidget(m);
        }
        if (!ayar.maddeler.isEmpty()) {
            d->addSpacing(12);
            d->addWidget(new Maddeler(ayar.maddeler, this));
        }
        if (ayar.ek) {
            d->addSpacing(12);
            ayar.ek->setParent(this);
            d->addWidget(ayar.ek);
        }
        d->addSpacing(20);
        auto *satir = new QHBoxLayout;
        satir->setSpacing(10);
        satir->addStretch(1);
        auto *vazgec =
            ksKutuDugmesi(QStringLiteral("Vazgeç"), QColor(), this, [this] { dpxDiyalogKapat(this, false); });
        vazgec->setObjectName(QStringLiteral("ks-onay-vazgec"));
        satir->addWidget(vazgec);
        auto *evet = ksKutuDugmesi(
            evetMetni, QColor::fromRgba(ayar.tehlike ? Tema::Palet::kirmizi600 : Tema::Palet::mavi600), this,
            [this] { dpxDiyalogKapat(this, true); });
        evet->setObjectName(QStringLiteral("ks-onay-evet"));
        satir->addWidget(evet);
        satir->addStretch(1);
        d->addLayout(satir);
        // The safe choice has the focus: a stray Enter cancels.
        ilkOdak(vazgec);
        installEventFilter(this);
        for (QWidget *w : findChildren<QWidget *>())
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::KeyPress) {
            const auto *tus = static_cast<QKeyEvent *>(olay);
            // A key the focused button leaves goes on to its parents: measure it once.
            QWidget *odak = QApplication::focusWidget();
            if (nesne == (odak ? odak : this))
                bekci_.basildi();
            const int k = tus->key();
            const bool onaylayan = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
            if (onaylayan && bekci_.engelli())
                return true;
        }
        return MesajKutusu::eventFilter(nesne, olay);
    }

private:
    KsTaramaBekcisi bekci_;
};

} // namespace

QCoro::Task<bool> ksOnay(QWidget *baglam, QString baslik, QString evetMetni, KsOnayAyari ayar) {
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, new OnayKutusu(baslik, evetMetni, ayar));
    co_return sonuc.typeId() == QMetaType::Bool &&sonuc.toBool();
}

} // namespace tarvix

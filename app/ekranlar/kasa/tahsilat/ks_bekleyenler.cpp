#include "app/ekranlar/kasa/tahsilat/ks_bekleyenler.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/ekranlar/kasa/ks_diyalog_parcalari.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kDuraklat{0xF04C, IkonStili::Dolu}; // pause
constexpr Ikon kSil{0xF2ED, IkonStili::Dolu};      // trash can

QVariant sonuc(const QString &eylem, const QString &id) {
    return QVariant(QStringList{eylem, id});
}

// One held basket; a tap anywhere but on its buttons takes it up.
class BekleyenSatiri : public QWidget {
public:
    BekleyenSatiri(const KasaBekleyenSepet &b, QWidget *ust) : QWidget(ust), id_(b.id) {
        setObjectName(QStringLiteral("kasa-bekleyen-") + b.id);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        auto *d = dpxYatayDuzen(this, 10, {12, 10, 12, 10});
        auto *sutun = new QVBoxLayout;
        sutun->setSpacing(2);
        auto *ad = ksSatirYazisi(b.ad, 14, QFont::Bold, Tema::Palet::gri900, this);
        ad->setObjectName(QStringLiteral("ad"));
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        sutun->addWidget(ad);
        auto *alt = ksSatirYazisi(ksSaat(b.zaman) + QStringLiteral(" · ") + QString::number(b.sepet.kalem()) +
                                      QStringLiteral(" kalem · ~") + ksPara(b.sepet.tahminiToplam()),
                                  12, QFont::Normal, Tema::Palet::gri500, this);
        alt->setObjectName(QStringLiteral("ozet"));
        alt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        sutun->addWidget(alt);
        d->addLayout(sutun, 1);
        const QString id = b.id;
        auto *al = new DpxDugme(DpxDugmeAyari{.etiket = QStringLiteral("Geri al"),
                                              .birincil = true,
                                              .eylem =
                                                  [this, id] {
                                                      dpxDiyalogKapat(this, sonuc(QStringLiteral("al"), id));
                                                  }},
                                this);
        al->setObjectName(QStringLiteral("geri-al"));
        d->addWidget(al);
        auto *sil = new DpxDugme(
            DpxDugmeAyari{.simge = kSil,
                          .eylem = [this, id] { dpxDiyalogKapat(this, sonuc(QStringLiteral("sil"), id)); },
                          .ipucu = QStringLiteral("Sil"),
                          .ic = QMargins(9, 7, 9, 7)},
            this);
        sil->setObjectName(QStringLiteral("sil"));
        d->addWidget(sil);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        if (underMouse())
            QPainter(this).fillRect(rect(), QColor::fromRgba(Tema::Palet::mavi50));
    }
    void mousePressEvent(QMouseEvent *olay) override { olay->accept(); }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
            dpxDiyalogKapat(this, sonuc(QStringLiteral("al"), id_));
    }

private:
    QString id_;
};

QWidget *ayrac(QWidget *ust) {
    auto *c = new QFrame(ust);
    c->setFixedHeight(1);
    c->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(Tema::stilRengi(Tema::Palet::gri200)));
    return c;
}

QWidget *govdeKur(const QList<KasaBekleyenSepet> &bekleyenler) {
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("kasa-bekleyenler"));
    auto *d = dpxDikeyDuzen(govde, 0, {12, 8, 12, 16});
    if (bekleyenler.isEmpty()) {
        auto *bos = new DpxBos(kDuraklat,
                               QStringLiteral("Bekletilen fiş yok. Sepeti F8 ile bekletebilirsiniz."), govde);
        bos->setObjectName(QStringLiteral("kasa-bekleyen-bos"));
        bos->setMinimumHeight(160);
        d->addWidget(bos);
        return govde;
    }
    QList<QWidget *> satirlar;
    for (qsizetype i = 0; i < bekleyenler.size(); ++i) {
        if (i > 0)
            satirlar << ayrac(nullptr);
        satirlar << new BekleyenSatiri(bekleyenler.at(i), nullptr);
    }
    d->addWidget(ksSatirListesi(govde, satirlar, 0, int(bekleyenler.size())), 1);
    return govde;
}

} // namespace

QCoro::Task<std::optional<KasaBekleyenSecimi>> ksBekleyenlerAc(QWidget *baglam,
                                                               QList<KasaBekleyenSepet> bekleyenler) {
    KsPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Bekleyen fişler");
    ayar.simge = kDuraklat;
    ayar.govde = govdeKur(bekleyenler);
    ayar.genislik = 520;
    auto *pencere = new KsPencere(std::move(ayar));
    const QVariant cevap = co_await dpxDiyalogAc(baglam, pencere);
    const QStringList parcalar = cevap.toStringList();
    if (parcalar.size() != 2)
        co_return std::nullopt;
    for (const KasaBekleyenSepet &b : bekleyenler)
        if (b.id == parcalar.at(1))
            co_return KasaBekleyenSecimi{parcalar.at(0), parcalar.at(1)};
    co_return std::nullopt;
}

} // namespace tarvix

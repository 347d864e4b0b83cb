#include "app/guncelleme/guncelleme_ekranlari.h"

#include "app/core/tema.h"
#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The update screens link without the theme's code: opaque colours only, written as "#rrggbb".
QString cssRengi(QRgb renk) {
    return QColor::fromRgba(renk).name(QColor::HexRgb);
}

QLabel *yazi(const QString &metin, int piksel, bool kalin, const QString &renk, QWidget *ust) {
    auto *etiket = new QLabel(metin, ust);
    QFont f = etiket->font();
    f.setPixelSize(piksel);
    f.setWeight(kalin ? QFont::Bold : QFont::Normal);
    etiket->setFont(f);
    etiket->setWordWrap(true);
    etiket->setAlignment(Qt::AlignCenter);
    etiket->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(renk));
    return etiket;
}

QString surumMetni(const GuncellemeDurumu &durum) {
    return durum.bilgi.version.isEmpty() ? QString() : QStringLiteral("Sürüm %1").arg(durum.bilgi.version);
}

} // namespace

ZorunluGuncellemeEkrani::ZorunluGuncellemeEkrani(Kapsayici &kapsayici, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("ZorunluGuncellemeEkrani"));
    const GuncellemeDurumu &durum = kapsayici.al<GuncellemeKapisi>().durum();
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setAlignment(Qt::AlignCenter);
    yerlesim->addWidget(
        yazi(QStringLiteral("Güncelleme gerekli"), 22, true, cssRengi(Tema::Palet::beyaz), this));
    yerlesim->addSpacing(8);
    yerlesim->addWidget(
        yazi(QStringLiteral("Bu sürüm artık desteklenmiyor. Devam etmek için Tarvix Masaüstü'nün "
                            "yeni sürümünü yükleyin."),
             14, false, cssRengi(Tema::Palet::gri300), this));
    if (const QString surum = surumMetni(durum); !surum.isEmpty())
        yerlesim->addWidget(yazi(surum, 13, false, cssRengi(Tema::Palet::gok300), this));
}

void ZorunluGuncellemeEkrani::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), QColor::fromRgba(Tema::Palet::gece));
}

GuncellemeHazirKarti::GuncellemeHazirKarti(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici) {
    setObjectName(QStringLiteral("GuncellemeHazirKarti"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#GuncellemeHazirKarti { background: %1; border-radius: 14px; }")
                      .arg(cssRengi(Tema::Palet::gri900)));
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(18, 12, 18, 12);
    metin_ = yazi(QString(), 13, true, cssRengi(Tema::Palet::beyaz), this);
    yerlesim->addWidget(metin_);
    connect(&kapsayici.al<GuncellemeKapisi>(), &GuncellemeKapisi::durumDegisti, this, &GuncellemeHazirKarti::yenile);
    yenile();
}

void GuncellemeHazirKarti::yenile() {
    const GuncellemeDurumu &durum = kapsayici_.al<GuncellemeKapisi>().durum();
    QString metin;
    if (durum.asama == GuncellemeAsamasi::indiriliyor)
        metin = QStringLiteral("Güncelleme indiriliyor…");
    else if (durum.asama == GuncellemeAsamasi::kuruluyor)
        metin = QStringLiteral("Güncelleme kuruluyor…");
    else
        metin = QStringLiteral("Yeni sürüm hazır. %1").arg(surumMetni(durum)).trimmed();
    metin_->setText(metin);
}

} // namespace tarvix

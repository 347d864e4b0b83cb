/*
 * Builds styled widgets for the callers' dialogs and keeps no state of its own. The error line
 * works as a pair: ksHataSatiri creates it empty and hidden, and ksHataGoster then sets its text
 * and visibility together.
 */
#include "app/ekranlar/kasa/ks_diyalog_parcalari.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

QLabel *ksSatirYazisi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *e = dpxDuzEtiket(metin, ust);
    // By default QLabel guesses the format and could read a text with tags as rich text.
    e->setTextFormat(Qt::PlainText);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    e->setAttribute(Qt::WA_TransparentForMouseEvents);
    return e;
}

QScrollArea *ksSatirListesi(QWidget *ust, const QList<QWidget *> &satirlar, int aralik, int adet) {
    auto *kaydirma = dpxDikeyKaydirma(ust);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto *liste = new QWidget;
    liste->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(Tema::Palet::beyaz)));
    auto *ld = dpxDikeyDuzen(liste, aralik);
    for (QWidget *satir : satirlar)
        ld->addWidget(satir);
    // Takes up spare height, so a few rows stay at the top instead of spreading out.
    ld->addStretch(1);
    kaydirma->setWidget(liste);
    // 3 rows ask for 186 and 10 rows are capped at 6 * 62 = 372; aralik is not counted in.
    kaydirma->setMinimumHeight(std::min(adet, 6) * 62);
    return kaydirma;
}

QLabel *ksHataSatiri(QWidget *ust) {
    auto *e = dpxDuzEtiket(QString(), ust);
    e->setObjectName(QStringLiteral("hata"));
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setFont(dpxYazi(12.5, QFont::Medium));
    e->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    e->hide();
    return e;
}

void ksHataGoster(QLabel *satir, const QString &metin) {
    satir->setText(metin);
    satir->setVisible(!metin.isEmpty());
}

KutuDugmesi *ksKutuDugmesi(const QString &etiket, QColor dolgu, QWidget *ust, std::function<void()> tik) {
    auto *d = new KutuDugmesi({etiket, dolgu, 13.5, QMargins(18, 10, 18, 10)}, ust);
    // With ust as context the connection ends when ust is destroyed. tik is called unchecked, so
    // it must hold a function.
    QObject::connect(d, &QAbstractButton::clicked, ust, [tik = std::move(tik)] { tik(); });
    return d;
}

} // namespace tarvix

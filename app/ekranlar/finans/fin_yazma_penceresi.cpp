#include "app/ekranlar/finans/fin_yazma_penceresi.h"
#include "app/kit/dpx_duzen.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace tarvix {

QWidget *finIkili(QWidget *sol, QWidget *sag, QWidget *ust) {
    auto *satir = new QWidget(ust);
    auto *d = dpxYatayDuzen(satir, 12);
    d->addWidget(sol, 1);
    d->addWidget(sag, 1);
    return satir;
}

DpxGirdi *finMetinAlani(const QString &metin, const QString &ipucu, int enFazla,
                        std::function<void(const QString &)> degisti) {
    auto *g = new DpxGirdi({.metin = metin, .ipucu = ipucu, .degisti = std::move(degisti)});
    g->alan()->setMaxLength(enFazla);
    return g;
}

QList<std::pair<QString, QString>> finAlanHatalari(const QMap<QString, QString> &hatalar) {
    QList<std::pair<QString, QString>> l;
    for (auto it = hatalar.cbegin(); it != hatalar.cend(); ++it)
        l.append({it.key(), it.value()});
    return l;
}

} // namespace tarvix

#pragma once

#include "app/kit/ikon.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace tarvix {

// The white, rounded box the kit's message dialogs are built in, with the pieces they share:
// the round icon badge and the title and description labels.
class MesajKutusu : public QWidget {
    Q_OBJECT
public:
    MesajKutusu(int genislik, QWidget *ust = nullptr);

    QVBoxLayout *dizi() const { return dizi_; }

    static QWidget *ikonRozeti(Ikon simge, const QColor &renk, const QColor &zemin, QWidget *ust);
    static QLabel *baslikEtiketi(const QString &metin, Qt::Alignment hiza, QWidget *ust);
    static QLabel *aciklamaEtiketi(const QString &metin, Qt::Alignment hiza, QWidget *ust);
    // Marks the widget that gets the keyboard focus when the dialog opens.
    static void ilkOdak(QWidget *w);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QVBoxLayout *dizi_;
};

} // namespace tarvix

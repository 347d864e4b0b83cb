#pragma once

#include "app/ekranlar/kargo/etiket/etiket_yazdir_denetleyici.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace tarvix {

class DpxDugme;

// The label screens' notice strip: an icon and a bold title in the tone's accent, an optional
// body below, an optional trailing button; red for problems, amber for warnings, green for
// success. Texts are plain.
class KeSerit : public QWidget {
    Q_OBJECT
public:
    KeSerit(const KeSeritIcerigi &icerik, QWidget *ust = nullptr);

    // The trailing button (a primary one).
    DpxDugme *dugmeKoy(const QString &etiket, std::function<void()> eylem);
    DpxDugme *dugme() const { return dugme_; }
    QString baslik() const;
    QString govde() const;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    KeSeritIcerigi icerik_;
    QLabel *baslik_ = nullptr;
    QLabel *govde_ = nullptr;
    DpxDugme *dugme_ = nullptr;
};

} // namespace tarvix

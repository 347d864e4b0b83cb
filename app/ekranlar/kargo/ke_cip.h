#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace tarvix {

// The count badge of a chip: white on translucent white on a selected chip; else orange on pale
// orange when it warns, grey on pale grey when not.
struct KeSayiRozeti {
    QString metin{};
    bool uyari = false;
};

// A rounded chip of the label screens: blue filled with white text when selected (pale blue when
// selected without a tap action), pale grey with grey text otherwise; an optional count badge
// and tooltip. The pointer is a hand only when a tap does something.
class KeCip : public QWidget {
    Q_OBJECT
public:
    KeCip(const QString &etiket, bool secili, std::function<void()> dokun, KeSayiRozeti rozet = {},
          QWidget *ust = nullptr);

    const QString &etiket() const { return etiket_; }
    bool secili() const { return secili_; }
    const KeSayiRozeti &rozet() const { return rozet_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    QString etiket_;
    bool secili_;
    std::function<void()> dokun_;
    KeSayiRozeti rozet_;
};

} // namespace tarvix

#pragma once

#include <QAbstractButton>
#include <QPointer>

namespace tarvix {

namespace araclar {
class AraclarVeriSaglayici;
}

// The top bar's "Araçlar" button: a tap opens the tools panel under it, or closes it when it is
// open. Opening drops reference data older than 600 s, so the panel's tools read it again.
class AraclarDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    explicit AraclarDugmesi(QWidget *ust = nullptr, araclar::AraclarVeriSaglayici *veri = nullptr);
    ~AraclarDugmesi() override;

    bool acik() const { return !acilir_.isNull() && acilir_->isVisible(); }
    QWidget *acilir() const { return acilir_; }

    QSize sizeHint() const override { return {34, 34}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    void degistir();

    QPointer<QWidget> acilir_;
    QPointer<araclar::AraclarVeriSaglayici> veri_;
    bool uzerinde_ = false;
};

} // namespace tarvix

#pragma once

#include <QLabel>

namespace tarvix {

// A plain-text label that shows its whole text cut to the room it has (how, the subclass says)
// with the whole text as its tooltip; it cuts again when it is resized or its font changes, and
// on a change of style where it is made so.
class KesilenEtiket : public QLabel {
public:
    const QString &tamMetin() const { return tam_; }

protected:
    KesilenEtiket(QString metin, bool stilleDe, QWidget *ust);

    // What the label shows of tam in its contents' width now.
    virtual QString kesik(const QString &tam) const = 0;

    void resizeEvent(QResizeEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    void kes();

    QString tam_;
    bool stilleDe_;
};

} // namespace tarvix

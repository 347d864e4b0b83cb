#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tarvix {

class SeciliRota;

// Holds a move of the route while a modal box is open over the shell's window (a kit dialog laid
// over it, or a dialog window of the application): a reminder or alert clicked over a dialog
// would otherwise change the screen behind it, and the dialog's flow would end with its screen.
// The last route asked for is taken once the box closes (its guards asked again then).
class ModalRotaBekcisi : public QObject {
    Q_OBJECT
public:
    // kabuk: the shell, whose window is watched; the guard stands while this lives.
    ModalRotaBekcisi(SeciliRota &rota, QWidget *kabuk);

    const QString &bekleyen() const { return bekleyen_; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    bool gecsinMi(const QString &yeni);
    void kapandi();

    SeciliRota &rota_;
    QWidget *kabuk_;
    QPointer<QWidget> acik_; // the modal box being waited for
    QString bekleyen_;
};

} // namespace tarvix

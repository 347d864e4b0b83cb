#pragma once

#include <QLabel>

namespace tarvix {

// The note at an open cell of the line grid that says why its value was refused, under the cell
// (above it when the grid ends there), so that the reason stands where the user is typing and needs
// no hovering. It takes no clicks: the cell under it stays the grid's.
class TklHucreNotu : public QLabel {
    Q_OBJECT
public:
    explicit TklHucreNotu(QWidget *ust);

    // Shows metin at hucre, within the parent's width; an empty text hides the note.
    void goster(const QString &metin, const QRect &hucre);
    // The reason as given, whole (the note itself may be shortened to fit).
    const QString &metin() const { return metin_; }

private:
    QString metin_;
};

} // namespace tarvix

#pragma once

#include <QWidget>

namespace tarvix {

class Kapsayici;

// The card "Reçete" of a product's active production recipe, for the product card's summary. It
// loads its own data and shows nothing until that has loaded; production has no reads of its own
// yet, so it stays out of sight and takes no room.
class UrunReceteKarti : public QWidget {
    Q_OBJECT
public:
    UrunReceteKarti(Kapsayici &oturum, qint64 kartId, QWidget *ust = nullptr);

    qint64 kartId() const { return kartId_; }

private:
    qint64 kartId_;
};

} // namespace tarvix

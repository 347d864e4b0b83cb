#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class AzIstemci;
class DpxDugme;
class KgKurallarDenetleyici;

// The web store's shipping rules card: loads its own data, edits a copy, counts the differences
// in its header and saves only those. It takes no room while it has nothing to show or the store
// is not connected. The form is built again when a choice shows or hides a part of it; a typed
// text only moves the header's count.
class KgKurallarKarti : public QWidget {
    Q_OBJECT
public:
    KgKurallarKarti(AzIstemci &istemci, bool yazabilir, std::function<void()> kaydedildi,
                    QWidget *ust = nullptr);

    KgKurallarDenetleyici *denetleyici() const { return d_; }
    void yazabilirAyarla(bool yazabilir);

private:
    void ciz();
    void basligiYenile();
    QWidget *form();

    KgKurallarDenetleyici *d_;
    bool yazabilir_;
    QVBoxLayout *dizi_;
    QPointer<QWidget> kart_;
    QPointer<QLabel> degisiklik_;
    QPointer<DpxDugme> vazgec_;
    QPointer<DpxDugme> kaydet_;
};

} // namespace tarvix

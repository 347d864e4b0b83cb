#pragma once

// The side drawer of the finance and invoice screens, its body frame, and the notice dialog.

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;

namespace tarvix {

class DpxKapatDugmesi;

// Opens icerik (taken over) as a modal drawer at the right edge of cagiran's window, genislik wide
// but at most the window's width less 40, sliding in over a dimmed window; ends with the value the
// drawer is closed with (dpxDiyalogKapat), or none. Escape and a click outside close it unless its
// body is busy or kapatmaIzni says no (an editor that asks first and closes later).
QCoro::Task<QVariant> finCekmece(QWidget *cagiran, QWidget *icerik, int genislik,
                                 std::function<bool()> kapatmaIzni = {});

// A drawer's body: the title on one line, the grey subtitle, "Kapat" in the corner (absent while
// busy), the scrolling content and the button row at the bottom.
class FinCekmeceGovde : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString baslik{};
        QString altBaslik{};
        QWidget *icerik = nullptr;   // taken over
        QList<QWidget *> dugmeler{}; // taken over
        bool mesgul = false;
    };
    explicit FinCekmeceGovde(Ayar ayar, QWidget *ust = nullptr);

    QString baslik() const;
    void mesgulAyarla(bool mesgul);
    bool mesgul() const { return mesgul_; }
    QWidget *icerik() const { return icerik_; }
    // "Kapat" in the corner asks this first (the editor's leave question).
    void kapatmaIzniAyarla(std::function<bool()> izin) { izin_ = std::move(izin); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QLabel *baslik_;
    DpxKapatDugmesi *kapat_;
    QWidget *icerik_;
    std::function<bool()> izin_;
    bool mesgul_ = false;
};

// A notice: the title and the text under an amber icon, one focused button "Anladım"; ends when
// it is closed.
QCoro::Task<> finUyariPenceresi(QWidget *cagiran, QString baslik, QString metin);

} // namespace tarvix

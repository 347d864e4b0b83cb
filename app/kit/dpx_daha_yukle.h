#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class DpxDugme;

// The foot of a long list whose next rows load on demand: the button that asks for them, busy
// while they come, and over it the failure of the last next page. The list card shows it under its
// rows (DpxListeKarti::Gorunum::daha); a list drawn by its module puts it under its own rows.
// Hidden without a setting; made once, so a page that comes changes only its label and state.
class DpxDahaYukle : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString etiket = QStringLiteral("Daha fazla yükle");
        bool mesgul = false;
        // The next page's failure, in red over the button; empty: none.
        QString hata{};
        std::function<void()> eylem{};
    };

    explicit DpxDahaYukle(QWidget *ust = nullptr);

    void ayarla(const std::optional<Ayar> &ayar);
    DpxDugme *dugme() const { return dugme_; }
    QString hataMetni() const;

private:
    QLabel *hata_;
    DpxDugme *dugme_;
    std::function<void()> eylem_;
};

} // namespace tarvix

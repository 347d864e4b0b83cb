#pragma once

#include "app/kabuk/tepsi_simgesi.h"

#include <QPointer>

#include <optional>

class QMenu;
class QSystemTrayIcon;

namespace tarvix {

// The tray icon of the desktop session through Qt (the StatusNotifier service or the X11 tray).
class QtTepsiSimgesi final : public TepsiSimgesi {
    Q_OBJECT
public:
    explicit QtTepsiSimgesi(QObject *ust = nullptr);
    ~QtTepsiSimgesi() override;

    bool goster() override;
    void ikonAyarla(const QString &ad) override;
    void ipucuAyarla(const QString &metin) override;
    void menuAyarla(const QList<TepsiOgesi> &ogeler) override;
    void kaldir() override;

    // The menu the icon pops up now.
    QMenu *menu() const;

    // The menu built from rows, as the tray shows it (also for pictures of it).
    static QMenu *menuKur(const QList<TepsiOgesi> &ogeler, QObject *alici = nullptr);

private:
    void menuyuKoy(const QList<TepsiOgesi> &ogeler);

    QSystemTrayIcon *simge_;
    QPointer<QMenu> menu_;
    // A menu that came while the user had the old one open: it replaces it once that closes.
    std::optional<QList<TepsiOgesi>> bekleyen_;
};

} // namespace tarvix

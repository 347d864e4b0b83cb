#pragma once

#include "app/teams/teams_provider.h"

#include <QAbstractButton>
#include <QString>

#include <optional>

namespace tarvix {
class Kapsayici;
}

namespace tarvix::teams {

// The star that adds a project, a meeting or a conversation to the member's favourites or takes
// it out. It shows the bootstrap's answer; after a click it shows the new value at once and keeps
// it until the bootstrap agrees (or the write fails, which brings the server's answer back with a
// message bar). One write at a time: clicks during a write do nothing.
class TeamsFavoriDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    TeamsFavoriDugmesi(Kapsayici &kapsayici, QString hedefTuru, qint64 hedefId, QWidget *ust = nullptr);

    bool favori() const;
    bool mesgul() const { return mesgul_; }

    QSize sizeHint() const override { return {28, 28}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void yenile();
    void degistir();
    bool sunucudaki() const;

    Kapsayici &kapsayici_;
    QString hedefTuru_;
    qint64 hedefId_;
    TeamsBootstrapSaglayici::Izleme izleme_;
    std::optional<bool> iyimser_;
    bool mesgul_ = false;
};

} // namespace tarvix::teams

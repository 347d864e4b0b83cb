#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace tarvix {

// Answers one message. Call it at most once; a message left unanswered is answered with an
// empty reply when the last copy of its answerer goes away, so a sender never waits forever.
class MesajYanitlayici {
public:
    void operator()(const QByteArray &yanit) const;
    bool yanitlandi() const;

private:
    friend class Haberci;
    struct Durum;
    explicit MesajYanitlayici(std::shared_ptr<Durum> durum) : durum_(std::move(durum)) {}
    std::shared_ptr<Durum> durum_;
};

using MesajIsleyici = std::function<void(const QByteArray &mesaj, const MesajYanitlayici &yanitla)>;
using YanitGeriCagirimi = std::function<void(const QByteArray &yanit)>;

// One end of an engine's messenger. The host (runner) holds one end, the application inside the
// engine the other; a message sent on one end reaches the handler bound to the same channel
// name on the other end. Messages and replies are always delivered queued on the main thread,
// so a reply never arrives inside the call that sent the message. An empty reply means that
// nobody handles the channel.
class Haberci : public QObject {
    Q_OBJECT
public:
    // Two connected ends: first for the host, second for the application.
    static std::pair<std::unique_ptr<Haberci>, std::unique_ptr<Haberci>> cift();

    ~Haberci() override;

    void gonder(const QString &kanal, const QByteArray &mesaj, YanitGeriCagirimi yanit = {});
    // An empty handler unbinds the channel.
    void isleyiciAta(const QString &kanal, MesajIsleyici isleyici);
    bool isleyiciVar(const QString &kanal) const;

private:
    Haberci() = default;
    void teslimAl(const QString &kanal, const QByteArray &mesaj, QPointer<Haberci> gonderen,
                  YanitGeriCagirimi yanit);

    QPointer<Haberci> karsi_;
    QHash<QString, MesajIsleyici> isleyiciler_;
};

} // namespace tarvix

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>
#include <utility>

class QThread;

namespace tarvix {

// The loopback relay of one playback of the direct stream. Qt's media player cannot send request
// headers, and the stream needs the session's token: the relay listens on 127.0.0.1 alone, on a
// port the system picks, and serves one path, a random 256-bit token, for as long as it lives
// (the player asks several times, for the start, the file's tail where "moov" lies, and again on
// every seek, so a token used up by one request would stall it). Each request goes to the one
// target address with the given headers, its "Range" passed on, the answer's status, length and
// "Content-Range" passed back and its body streamed with back pressure; redirects are not followed,
// so the token reaches no other host. The target must be of the API's own scheme, host and port,
// or nothing listens. Neither the token nor the headers are ever logged.
//
// The relay runs on a thread of its own: Qt 6.4's FFmpeg backend opens the media inside
// QMediaPlayer::setSource on the UI thread, reading the first answers before it returns, so a
// relay on that thread would never answer it.
class VideoAktarici : public QObject {
    Q_OBJECT
public:
    using Basliklar = QList<std::pair<QByteArray, QByteArray>>;
    static constexpr int kEnFazlaBaglanti = 6;

    VideoAktarici(QUrl hedef, Basliklar basliklar, const QUrl &apiTaban, QObject *ust = nullptr);
    ~VideoAktarici() override;

    bool acik() const;
    // http://127.0.0.1:<port>/<token>; empty while not listening.
    QUrl yerelAdres() const;
    // Whether the target may carry the headers: the API's own scheme, host and port.
    static bool hedefKabul(const QUrl &hedef, const QUrl &apiTaban);

    class Sunucu; // the part on the relay's thread, defined with it

private:
    QByteArray yol_;
    QThread *is_ = nullptr;
    Sunucu *sunucu_ = nullptr; // lives on is_
    quint16 port_ = 0;
};

} // namespace tarvix

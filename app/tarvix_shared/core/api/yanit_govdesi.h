#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class QNetworkReply;
class QTimer;

namespace tarvix {

class HttpGovdeAkisi;

// Takes a reply's body out of Qt's buffer into one array sized by the answer's Content-Length, a
// slice of at most kDilim bytes a turn of the event loop. Qt holds back readyRead while more of a
// fast answer is on its way, so a body of tens of megabytes can lie whole in its buffer, in pieces
// that readAll then copies into one array at once: that copy held the UI thread for several
// frames. The next slice waits on a zero timer, which runs once the event loop has gone idle: a
// queued call (what a zero single shot is) ran in the same pass as the slice before it, so a
// buffer of several slices was one long stall. Lives as a child of the reply.
// Given a stream (HttpGovdeAkisi), each slice goes there instead, the reply's buffer is held to
// kAkisTamponu and nothing is read while the stream is full, so the answer waits on the
// connection rather than in memory.
class YanitGovdesi : public QObject {
    Q_OBJECT
public:
    // A few milliseconds of copying and first-touched pages on a loaded machine.
    static constexpr qsizetype kDilim = qsizetype(1) * 1024 * 1024;
    // The most a Content-Length may reserve ahead: a larger answer still grows as it comes.
    static constexpr qsizetype kEnFazlaAyirma = qsizetype(256) * 1024 * 1024;
    // The reply's own buffer while its body goes to a stream.
    static constexpr qint64 kAkisTamponu = 2 * kDilim;
    // How long a full stream is left before it is asked again.
    static constexpr int kDoluBekleme = 2;

    explicit YanitGovdesi(QNetworkReply *yanit, std::shared_ptr<HttpGovdeAkisi> akis = {});

    // The reply has finished and all of its body is taken.
    bool okundu() const;
    // The whole body, anything still waiting in the reply included; the array is handed over.
    // With a stream, what still waits goes there, and the array is empty.
    QByteArray al();

Q_SIGNALS:
    // okundu() has become true.
    void tamamlandi();

private:
    void oku();
    void dilimOku(qsizetype enFazla);

    QNetworkReply *yanit_;
    std::shared_ptr<HttpGovdeAkisi> akis_;
    QTimer *sonraki_;
    QByteArray govde_;
    bool ayrildi_ = false;
    bool basladi_ = false;
};

} // namespace tarvix

#pragma once

#include <QByteArray>
#include <QObject>

class QNetworkReply;
class QTimer;

namespace tarvix {

// Takes a reply's body out of Qt's buffer into one array sized by the answer's Content-Length, a
// slice of at most kDilim bytes a turn of the event loop. Qt holds back readyRead while more of a
// fast answer is on its way, so a body of tens of megabytes can lie whole in its buffer, in pieces
// that readAll then copies into one array at once: that copy held the UI thread for several
// frames. The next slice waits on a zero timer, which runs once the event loop has gone idle: a
// queued call (what a zero single shot is) ran in the same pass as the slice before it, so a
// buffer of several slices was one long stall. Lives as a child of the reply.
class YanitGovdesi : public QObject {
    Q_OBJECT
public:
    // A few milliseconds of copying and first-touched pages on a loaded machine.
    static constexpr qsizetype kDilim = qsizetype(1) * 1024 * 1024;
    // The most a Content-Length may reserve ahead: a larger answer still grows as it comes.
    static constexpr qsizetype kEnFazlaAyirma = qsizetype(256) * 1024 * 1024;

    explicit YanitGovdesi(QNetworkReply *yanit);

    // The reply has finished and all of its body is taken.
    bool okundu() const;
    // The whole body, anything still waiting in the reply included; the array is handed over.
    QByteArray al();

Q_SIGNALS:
    // okundu() has become true.
    void tamamlandi();

private:
    void oku();
    void dilimOku(qsizetype enFazla);

    QNetworkReply *yanit_;
    QTimer *sonraki_;
    QByteArray govde_;
    bool ayrildi_ = false;
};

} // namespace tarvix

#pragma once

#include <QByteArray>
#include <QIODevice>

class QNetworkReply;

namespace tarvix {

// The body of a write as Qt reads it: a device that can be read through once. Qt's HTTP layer
// sends a request again when its connection closes before the first byte of the answer, POST
// included, and rewinds the body for that with reset(). This device refuses the rewind, so Qt
// gives up with ContentReSendError instead and the write reaches the server at most once. (A body
// Qt holds itself, a QByteArray, a QBuffer or a QHttpMultiPart, can always be rewound.)
//
// The one rewind allowed is for an answer of 307 or 308: Qt's HTTP layer rewinds the body at every
// such head, followed or not, and fails the reply when it cannot. HttpClient follows a write's
// redirects with a new request of its own, so the rewound body is not sent again. Qt rewinds
// right after the answer's head has reached the reply, so each such head allows one rewind.
class TekSeferlikGovde : public QIODevice {
    Q_OBJECT
public:
    explicit TekSeferlikGovde(QByteArray veri, QObject *ust = nullptr);

    // Becomes the reply's child and watches the heads of its answers.
    void yanitaBagla(QNetworkReply *yanit);

    bool isSequential() const override { return false; }
    qint64 size() const override { return veri_.size(); }
    // seek() moves only to where the device already is.
    bool seek(qint64 konum) override;
    bool reset() override;

protected:
    qint64 readData(char *veri, qint64 enFazla) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray veri_;
    bool basaDonebilir_ = false;
};

} // namespace tarvix

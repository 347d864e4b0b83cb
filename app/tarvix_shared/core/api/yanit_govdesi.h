#pragma once

#include <QByteArray>
#include <QObject>

class QNetworkReply;

namespace tarvix {

// Takes a reply's body out of Qt's buffer into one array sized by the answer's Content-Length, a
// slice of at most kDilim bytes a turn of the event loop. Qt holds back readyRead while more of a
// fast answer is on its way, so a body of tens of megabytes can lie whole in its buffer, in pieces
// that readAll then copies into one array at once: that copy held the UI thread for several
// frames. Lives as a child of the reply.
class YanitGovdesi : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kDilim = qsizetype(4) * 1024 * 1024;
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
    QByteArray govde_;
    bool ayrildi_ = false;
    bool sirada_ = false;
};

} // namespace tarvix

#pragma once

#include <QByteArray>

namespace tarvix {

// Where a read's body goes as it comes in, for a caller that asks for it (HttpIstek::govdeAkisi):
// an answer of tens of megabytes is then never whole in memory, its reader taking each piece and
// letting it go. Called on the client's thread, in the body's order; an answer without a body
// calls nothing, and HttpYanit::bayt stays empty either way.
class HttpGovdeAkisi {
public:
    virtual ~HttpGovdeAkisi() = default;
    // The answer's head has come, before its first piece.
    virtual void basladi(int durum, const QByteArray &icerikTuru) = 0;
    // The next piece of the body, handed over.
    virtual void parca(QByteArray parca) = 0;
    // While true the rest of the body waits in the reply, whose buffer is then kept small, and so
    // on the connection; asked again every few milliseconds.
    virtual bool dolu() const { return false; }
};

} // namespace tarvix

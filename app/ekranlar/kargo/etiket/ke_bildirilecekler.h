#pragma once

#include "app/ekranlar/kargo/etiket/kargo_etiket_istemci.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;

// The printed reports of hand prints the server has not taken yet, in the module's pending file
// ("bekleyen_kargo_etiket_<firma>_<kullanici>.json"): a chunk enters before its report goes and
// leaves once the server took or refused it, so a report lost to a failure, a "Kapat" or a
// restart goes again under its own id and the server counts the print once. Without a file (no
// signed-in user, a test) nothing is kept and nothing is owed.
class KeBildirilecekler {
public:
    explicit KeBildirilecekler(std::shared_ptr<BekleyenYazmalar> dosya);
    // The signed-in user's file.
    static KeBildirilecekler oturumun(Kapsayici &oturum);

    // The object is a handle on the file: these change the file, not it.
    // False when the chunk did not reach the disk.
    bool koy(const BasildiParcasi &parca) const;
    void sil(const QString &kimlik) const;
    // Oldest first.
    QList<BasildiParcasi> hepsi() const;
    // The owed orders' keys ("kanal|no"): lists offer them for no second print.
    QSet<QString> anahtarlar() const;

    // Sends every owed chunk under its id, one after another: one taken, or refused for good
    // (403, 404, 422), leaves the file; the first without a clear answer ends the round and
    // stays for the next, and so does the rest when bekci goes (the client is its). What the
    // server answered for the taken ones.
    QCoro::Task<BasildiSonucu> gonder(KargoEtiketIstemci &istemci, QPointer<QObject> bekci) const;

private:
    std::shared_ptr<BekleyenYazmalar> dosya_;
};

// Whether a failed report's answer settles it: the server refused the report itself (a 401 is
// the sign-in's, not the report's).
bool keRaporReddedildi(int durum);

// At the session's start: what the user's hand prints still owe goes, as long as bekci lives.
void keBildirilecekleriGonder(Kapsayici &oturum, QObject *bekci);

} // namespace tarvix

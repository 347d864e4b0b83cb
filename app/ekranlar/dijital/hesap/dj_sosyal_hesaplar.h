#pragma once

#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <map>
#include <optional>

namespace tarvix {

class DijitalIstemci;
class Kapsayici;

// A brand's connected accounts by its customer id (0: the agency's own brand, read with
// kapsam "kendi"), per session. A brand's list once read is kept for the session (tut), so going
// back to a brand shows its list at once (F5 reads it again).
class DijitalHesaplarSaglayici : public SaglayiciAilesi<qint64, DjHesapListesi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit DijitalHesaplarSaglayici(Kapsayici &oturum);
    ~DijitalHesaplarSaglayici() override;

    void tut(qint64 cariId);

private:
    std::map<qint64, Izleme> tutulan_;
};
DijitalHesaplarSaglayici &hesaplarProvider(Kapsayici &oturum);

// The agency's active clients as brand choices (one key, 0), read page by page.
TARVIX_OTURUM_SAGLAYICISI(DijitalMusteriSecenekleri, musterilerProvider,
                          SaglayiciAilesi<int, QList<DjSecenek>>);

namespace dijital {

// The active clients: at most 20 pages of the client list, each customer id once (not passive,
// not 0), named by the trimmed name or "Müşteri #<id>", sorted by their lower-cased names.
QCoro::Task<QList<DjSecenek>> musteriSecenekleri(DijitalIstemci istemci);
// The rows of one page that become choices (the ids already taken skipped and added to alinan).
QList<DjSecenek> sayfaSecenekleri(const DjMusteriSayfasi &sayfa, QSet<qint64> &alinan);

// The accounts shown for the brand: those without "cari_id" and those of that customer id.
QList<DjHesap> suz(const QList<DjHesap> &hesaplar, qint64 cariId);
// The brand picker: own brand, the clients, and the chosen brand when it is none of them (named
// after the first non-empty "cari_adi" of the shown accounts, else "Müşteri #<id>").
QList<DjSecenek> markaSecenekleri(const QList<DjSecenek> &musteriler, qint64 cariId,
                                  const QList<DjHesap> &gorunen);
QString markaAdi(const QList<DjSecenek> &secenekler, qint64 cariId);
// Shown accounts whose access has run out (Facebook's never does; no days left never counts).
int suresiDolmusSayisi(const QList<DjHesap> &gorunen, const QDateTime &simdi);
// The accounts not known before, in list order.
QList<DjHesap> yeniHesaplar(const QList<DjHesap> &gorunen, const QSet<qint64> &bilinen);
// The new accounts' toast: its title and second line.
std::pair<QString, QString> yeniHesapBildirimi(const QList<DjHesap> &yeniler);

// The brand's account list's query: the own brand by kapsam, a client by its id.
std::pair<qint64, QString> hesapSorgusu(qint64 cariId);

// Whether a return to the program re-reads the list: within 20 minutes of the last opened connect
// link and at least 2 s after the last re-read.
bool donusteTazele(const std::optional<QDateTime> &baglamaZamani, const QDateTime &sonTazeleme,
                   const QDateTime &simdi);

} // namespace dijital

} // namespace tarvix

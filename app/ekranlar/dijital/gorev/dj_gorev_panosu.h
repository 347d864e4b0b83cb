#pragma once

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <map>
#include <optional>

namespace tarvix {

class DijitalIstemci;
class Kapsayici;

// One query of the board: the archive switch and the client (0: all).
struct DjGorevSorgusu {
    bool arsiv = false;
    qint64 cariId = 0;
    friend bool operator==(const DjGorevSorgusu &, const DjGorevSorgusu &) = default;
};
inline size_t qHash(const DjGorevSorgusu &s, size_t tohum = 0) {
    return qHashMulti(tohum, s.arsiv, s.cariId);
}

// A column of the board as it is shown: its status, its label and the tasks placed in it.
struct DjPanoKolonu {
    QString durum;
    QString etiket;
    QList<DjGorev> gorevler;
};

// The board's columns: the server's (blank codes skipped, a repeated code keeping its first place
// and its last label, an empty label the status name), ordered by the options' task statuses when
// they have any (each labelled by the server when it sent the code), the server's others after
// them; with neither, the built-in six.
DjSozluk djGorevKolonlari(const QList<DjGorevKolonu> &sunucu, const DjSozluk &metaDurumlari);
// The tasks placed in the columns: a task stands where its move being saved puts it, else in its
// server column, else under its own status; a column "iptal" without tasks is left out while the
// archive is off. A task whose column is not listed is not shown.
QList<DjPanoKolonu> djKanban(const DjSozluk &kolonlar, const QList<DjGorevKolonu> &sunucu,
                             const QHash<qint64, QString> &yerelDurum, bool arsiv);
// The tasks of the answer, and how many of them are overdue.
int djGorevSayisi(const QList<DjGorevKolonu> &sunucu);
int djGecikenSayisi(const QList<DjGorevKolonu> &sunucu);
// The step of the edge scroll for a pointer at x of a visible width w: -22 to 22 logical pixels a
// tick within 72 px of either edge, 0 elsewhere.
double djKenarHizi(double x, double w);

// The board's lists by query, kept for the session once read: the board shows a kept list at
// once when it opens again; only a refresh reads it again. The module's retry rule.
class DijitalGorevlerSaglayici : public SaglayiciAilesi<DjGorevSorgusu, QList<DjGorevKolonu>> {
public:
    static constexpr bool kOturumaAit = true;
    explicit DijitalGorevlerSaglayici(Kapsayici &oturum);
    ~DijitalGorevlerSaglayici() override;
    // Watches the query for the rest of the session.
    void tut(const DjGorevSorgusu &s);

private:
    std::map<std::pair<bool, qint64>, Izleme> tutulan_;
};
DijitalGorevlerSaglayici &dijitalGorevlerProvider(Kapsayici &oturum);

} // namespace tarvix

#pragma once

// A channel tab (kanal_sekme_denetleyici.h) whose list is read with one filter and the search: the
// query is the filter as "filtre" while one is chosen, then the search as "q". Choosing a filter,
// the one shown included, reads the list again.

#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_denetleyici.h"

#include <QString>

#include <memory>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;

class KanalFiltreliSekme : public KanalSekmeDenetleyici {
    Q_OBJECT
public:
    const QString &filtre() const { return filtre_; }
    AzSorgu sorgu() const final;

    void filtreSec(const QString &deger);

protected:
    KanalFiltreliSekme(Kapsayici &oturum, Ayar ayar, std::shared_ptr<BekleyenYazmalar> bekleyen,
                       QObject *ust);

private:
    QString filtre_;
};

} // namespace tarvix

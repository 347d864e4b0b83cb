#pragma once

#include "app/ekranlar/ekran_kurucu.h"

#include <QWidget>

namespace tarvix {

class Kapsayici;

// The quote module's route factory: every route under "/teklif" and "/teklifler", trailing "/"
// removed, ids read as whole numbers. It answers the list, the new-quote page, the studio bridge
// and the invalid-link screen of a document route without a usable id; for the paths whose
// screens are not written yet (the editor, sending, the contract and definition screens) it
// answers nothing, so the resolver's quote placeholder keeps them.
EkranKurucu teklifEkraniUret(const RotaParcalari &rota);

// The path of a route as the factory compares it: every trailing "/" removed.
QString teklifRotaYolu(const RotaParcalari &rota);

// A document link whose id is missing or not positive.
class TeklifGecersizBelge : public QWidget {
    Q_OBJECT
public:
    TeklifGecersizBelge(Kapsayici &oturum, QWidget *ust = nullptr);
};

// The design studio runs on the web panel: the bridge that opens it, and back to the editor.
class TeklifStudyoKoprusu : public QWidget {
    Q_OBJECT
public:
    TeklifStudyoKoprusu(Kapsayici &oturum, qint64 id, QWidget *ust = nullptr);
    static QString hedef(qint64 id);
};

} // namespace tarvix

#pragma once

// A picker's search results on the paged list's whole-list mode: the text after the list's pause
// (or at once), the newest search winning, the results shown staying while the next search runs. A
// text of fewer than two letters shows nothing and sends nothing, and a search on its way lands
// nowhere.

#include "app/ekranlar/ortak/sayfali_liste_daha.h"

#include <QList>
#include <QString>

#include <chrono>
#include <utility>

namespace tarvix {

template <class T> class KtAramaListesi : public SayfaliListe<QString, QList<T>, SayfaliListeModu::tumu> {
public:
    using Temel = SayfaliListe<QString, QList<T>, SayfaliListeModu::tumu>;
    static constexpr qsizetype kEnAzHarf = 2;

    KtAramaListesi(typename Temel::TumYukleyici ara, std::chrono::milliseconds bekleme, QObject *ust)
        : Temel(std::move(ara), QString(), ust) {
        this->aramaBeklemesiAyarla(bekleme);
    }

    // The text now, without the pause (a picker's first text).
    void simdiAra(const QString &metin) { uygula(metin.trimmed()); }

protected:
    QString aramaMetniOku(const QString &s) const override { return s; }
    void aramaUygula(const QString &metin) override { uygula(metin); }
    qsizetype satirSayisi(const QList<T> &l) const override { return l.size(); }

private:
    void uygula(const QString &q) {
        if (q.size() < kEnAzHarf) {
            this->bosalt(q);
            return;
        }
        QCoro::Task<> t = this->oku(q, true);
        Q_UNUSED(t)
    }
};

} // namespace tarvix

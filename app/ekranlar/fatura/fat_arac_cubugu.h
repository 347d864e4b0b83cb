#pragma once

// The invoice lists' toolbar (the type or approval chips at the left, the buttons at the right)
// and the entries of a row's menu, both by the user's rights and the limited view.

#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_liste_tablosu.h"
#include "app/ekranlar/fatura/fat_yetki.h"

#include <QList>
#include <QRgb>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;

namespace tarvix {

class DpxDugme;
class FinCip;

// A row's menu: documents, the writes the rights allow (only for rows of the newer shape), the
// web panel's approval and cancelling, "Sil" (red) for an invoice entered by hand.
QList<FatMenuGirdisi> fatSatirMenusu(const FatSatir &satir, const FatYetki &yetki);

// The chips of a direction: label, value, counter key (empty: no count) and accent.
struct FatCipTanimi {
    QString etiket;
    QString deger;
    QString sayacAnahtari;
    std::optional<QRgb> vurgu{};
};
const QList<FatCipTanimi> &fatCipler(const QString &yon);
// The query a chip makes: the type chip of the outgoing list; the approval chips of the incoming
// one also widen the period to all time (their "Tümü" leaves it).
FatListeSorgusu fatCipSorgusu(const FatListeSorgusu &sorgu, const FatCipTanimi &cip);

class FatAracCubugu : public QWidget {
    Q_OBJECT
public:
    struct Geri {
        std::function<void()> tazele{};
        std::function<void()> sutunlar{};
        std::function<void(const FatListeSorgusu &)> filtrele{};
        std::function<void(bool tumu)> csv{};
        std::function<void(const QString &format)> seciliIndir{};
        std::function<void()> donemZip{};
        std::function<void()> topluSil{};
        std::function<void()> yukle{};
    };
    struct Girdi {
        FatListeSorgusu sorgu{};
        QList<std::pair<QString, qint64>> sayaclar{};
        bool sayaclarVar = false;
        qint64 secili = 0;
        bool manuelSecili = false;
        qint64 toplam = 0;
        FatYetki yetki{};
        bool sinirli = false;
        bool operator==(const Girdi &) const = default;
    };

    explicit FatAracCubugu(Geri geri, QWidget *ust = nullptr);

    // Rebuilt only when what it shows changed.
    void ayarla(const Girdi &girdi);
    const Girdi &girdi() const { return g_; }
    QList<FinCip *> cipler() const;
    // A shown button by its key: "yenile", "sutunlar", "csv", "indir", "donem", "sil", "yukle".
    DpxDugme *dugme(const QString &anahtar) const;
    // The menu of "csv" or "indir" as it would open (the caller owns it).
    QMenu *menuKur(const QString &anahtar, QWidget *ust) const;

private:
    void kur();
    void menuAc(const QString &anahtar);

    Geri geri_;
    Girdi g_;
    bool kuruldu_ = false;
    QWidget *cipler_ = nullptr;
    QWidget *dugmeler_ = nullptr;
};

} // namespace tarvix

#pragma once

// The bar under the quote editor: the server's totals per currency, the optional lines' amounts
// left out of them and the recurring amounts, and while a change that moves them is on its way,
// a mark saying the figures may be stale. The client computes no amount: the texts come from
// the server's totals block as it stands.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QScrollArea;

namespace tarvix {

class TeklifEditorDenetcisi;
struct TeklifHesap;

// What the bar shows, without a widget.
struct TklToplamMetinleri {
    struct Rakam {
        QString baslik;
        QString deger;
        bool kirmizi = false;
        bool vurgulu = false;
        bool operator==(const Rakam &) const = default;
    };
    struct Grup {
        QString para; // the currency tag, empty with one currency
        QList<Rakam> rakamlar;
        bool operator==(const Grup &) const = default;
    };
    QString bos; // the single grey line when there are no totals per currency
    QString opsiyon;
    QString tekrar;
    QList<Grup> gruplar;

    static TklToplamMetinleri hesapla(const TeklifHesap &hesap, bool kalemVar, bool bekliyor);
};

// The period label of a recurring amount; a key outside the table as it is.
QString tklToplamPeriyodu(const QString &kod);

class TklToplamCubugu : public QWidget {
    Q_OBJECT
public:
    explicit TklToplamCubugu(TeklifEditorDenetcisi *denetci, QWidget *ust = nullptr);
    const TklToplamMetinleri &metinler() const { return metinler_; }
    void yenile();

private:
    QPointer<TeklifEditorDenetcisi> denetci_;
    TklToplamMetinleri metinler_;
    bool ilk_ = true;
    QScrollArea *kaydirma_;
    QWidget *isaret_;
    QWidget *donen_;
    QWidget *icerik_ = nullptr;
};

} // namespace tarvix

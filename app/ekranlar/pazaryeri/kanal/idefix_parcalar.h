#pragma once

// The small display pieces the idefix submission windows share: a notice band, a section
// caption, a badge and a product picture (only https or the API's own host, through the
// tokenless client with its size, time and decode limits).

#include "app/ekranlar/pazaryeri/kanal/idefix_urun_veri.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace tarvix {

class DpxPill;
class Kapsayici;
struct DpxParca;

// The text in the colour on the same colour at 8 %, rounded, as plain text.
QLabel *idfUyari(const QString &metin, quint32 renk = idf_renk::amber, QWidget *ust = nullptr);
QLabel *idfBaslikYazi(const QString &metin, QWidget *ust = nullptr);
// Small bold text in the colour on the colour at 12 %; a tooltip only when ipucu is not empty.
DpxPill *idfRozet(const QString &metin, quint32 renk, const QString &ipucu = {}, QWidget *ust = nullptr);
// A square picture with 7 px corners; the placeholder when it cannot be loaded.
QWidget *idfGorsel(Kapsayici &oturum, const QString &adres, int boyut, QWidget *ust = nullptr);

// The pictures of a drawn table's rows: each address is fetched once (under the same rule as
// idfGorsel) and the table repainted when it comes; until then, or when it fails, the cell shows
// the placeholder square.
class IdfGorselOnbellegi : public QObject {
public:
    IdfGorselOnbellegi(Kapsayici &oturum, QWidget *tablo);
    DpxParca parca(const QString &adres, int boyut);

private:
    Kapsayici &oturum_;
    QPointer<QWidget> tablo_;
    QHash<QString, QImage> resimler_;
};

} // namespace tarvix

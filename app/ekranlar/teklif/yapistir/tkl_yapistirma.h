#pragma once

// A block of spreadsheet cells turned into lines to add: the header row, which column feeds
// which field (by the header's words, else by the columns' content), the number notation and
// whether that choice was a guess, and the rows left out with a message each. Pure: the paste
// window runs it again after every change the user makes.

#include "app/ekranlar/teklif/tkl_taslak.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QRegularExpression;

namespace tarvix {

// The line field a pasted column feeds, in the order the column pickers list them.
enum class TklYapistirmaAlani {
    ad,
    kod,
    barkod,
    miktar,
    birim,
    fiyat,
    iskonto,
    kdv,
    para,
    aciklama,
    tip,
    periyot,
    maliyet,
    atla, // recognised as a column to leave out (row numbers, totals)
};
using TklEslesme = QList<std::optional<TklYapistirmaAlani>>;

const QList<TklYapistirmaAlani> &tklYapistirmaAlanlari();
QString tklYapistirmaAlaniEtiketi(TklYapistirmaAlani alan);

enum class TklOndalik { tr, en };

// What a column holds, judged from its non-empty cells.
enum class _SutunTuru { bos, metin, sayi, para };

struct TklYapistirma {
    QList<KalemTaslagi> kalemler;
    QStringList atlananlar; // one message per skipped row, in row order
    bool baslikVar = false;
    TklEslesme eslesme; // one entry per column of the widest row
    QStringList basliklar;
    bool ingilizce = false;
    bool belirsiz = false; // the automatic notation choice was a guess
    QStringList baslikHucreleri;
};

struct TklYapistirmaAyari {
    std::optional<bool> ilkSatirBaslik;
    std::optional<TklEslesme> eslesme;
    std::optional<TklOndalik> ondalik;
    QString varsayilanPara = QStringLiteral("TRY");
};

TklYapistirma tklYapistirmaAyristir(const QString &metin, const TklYapistirmaAyari &ayar = {});

// The field a header names, or none.
std::optional<TklYapistirmaAlani> tklBaslikAlani(const QString &baslik);

// The parts below are the parser's own, declared for its tests.
QString _baslikNormal(const QString &metin);
QString _paraCoz(const QString &metin);
bool _tamsayiMi(const QString &metin);
const QRegularExpression &_paraKodu();
const QRegularExpression &_toplamSatiri();
const QList<QRegularExpression> &_trKanitlari();
const QList<QRegularExpression> &_enKanitlari();
const QRegularExpression &_trSayi();
const QRegularExpression &_enSayi();
// (notation, uncertain) over every cell.
std::pair<TklOndalik, bool> _ondalikKarari(const QList<QStringList> &satirlar);
TklEslesme _icerikEslemesi(const QList<QStringList> &satirlar, int n, bool ingilizce);

} // namespace tarvix

#pragma once

// The invoice module's money and stock writes on the modules' one uncertain-write flow: the issue
// of an invoice and the posting of an incoming invoice to stock. Each keeps its attempt in the
// module's pending file ("fatura") before it is sent; an uncertain outcome is settled by reading
// back (the posting) or by the user, and is sent again only unchanged under its id.

#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_kes.h"
#include "app/ekranlar/fatura/fs_istemci.h"
#include "app/ekranlar/fatura/fs_veri.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <memory>

namespace tarvix {

class Kapsayici;

using FatKesAkisi = YazmaAkisi<FatKesSonucu, FatHata>;
using FsIsleAkisi = YazmaAkisi<FsSonuc, FatHata>;
// The undo of a posting ("geri_al") and the outside-stock mark ("stok_disi"): the server's
// message, empty when it said none.
using FsDurumAkisi = YazmaAkisi<QString, FatHata>;

// The issuing screen's one open issue.
inline const QString kFatKesAnahtari = QStringLiteral("fatura:kes");
// The posting of an incoming invoice: "fatura-stok:<invoice id>".
QString fsIsleAnahtari(qint64 faturaId);

// The undo or outside-stock mark of an incoming invoice: "fatura-stok-durum:<invoice id>", one
// open at a time per invoice, as each undoes what the other would act on.
QString fsDurumAnahtari(qint64 faturaId);
// The record the flow keeps of one: {"fatura_id", "tur"}; the server gets its own body.
Json fsDurumGovdesi(qint64 faturaId, const QString &tur);

// The signed-in user's pending invoice writes; a store without a file when nobody is signed in.
std::shared_ptr<BekleyenYazmalar> fatBekleyenDosyasi(Kapsayici &oturum);

// The send of an issue body (the draft with its preview token): an uncertain answer throws the
// open record, a refusal the plain one with the server's code, so the flow's outcome table reads
// both; the issued or queued result otherwise.
FatKesAkisi::Gonderim fatKesGonderimi(FatKesIstemci istemci, Json govde);

// The send of a posting body (FsIstemci::isleGovdesi) and its read-back from the invoice's
// preparation: stored when every line it sent is posted now, none when none of them is, and
// unknown (it throws) when only some are.
FsIsleAkisi::Gonderim fsIsleGonderimi(FsIstemci istemci, Json govde);
QCoro::Task<std::optional<FsSonuc>> fsIsleOku(FsIstemci istemci, Json govde);

// The send of an undo or outside-stock record (fsDurumGovdesi), and its read-back from the
// invoice's preparation: done when the invoice is in the state the write leads to ("bekliyor"
// after an undo, "stok_disi" after the mark; an empty message), none otherwise.
FsDurumAkisi::Gonderim fsDurumGonderimi(FsIstemci istemci, Json govde);
QCoro::Task<std::optional<QString>> fsDurumOku(FsIstemci istemci, Json govde);

} // namespace tarvix

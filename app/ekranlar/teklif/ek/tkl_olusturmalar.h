#pragma once

// The creating flows of the module's windows beyond the definitions: a contract, a library clause, a clause
// added to a contract, a document template and the catalogue's rows. Each is a creating flow of
// the session's SzYazmalar (its key in the module's pending file), read back by what the server
// lets us look up, so an open outcome is settled before anything goes again and a create found
// stored makes nothing more.

#include "app/ekranlar/teklif/ek/tanim_olusturma.h"

namespace tarvix {

// A new contract ("sozlesme:yeni", its answer naming the new document): among the newest
// contracts of the list, the newest whose title, subject, start and duration are the body's. The
// window closes with the contract's id.
TanimOlusturma sozlesmeOlusturmasi(Kapsayici &oturum);
// A new library clause ("kutuphane:yeni"): the newest clause of the library whose title, category
// and text are the body's (the library's search by the title).
TanimOlusturma kutuphaneOlusturmasi(Kapsayici &oturum);
// A clause added to a contract ("madde:<contract id>:ekle"): the newest clause of that contract
// whose title and text are the body's.
TanimOlusturma maddeOlusturmasi(Kapsayici &oturum, qint64 sozlesmeId);
// A new document template ("sablon:yeni"): the newest template of the company whose name, type,
// description and start design are the body's.
TanimOlusturma sablonOlusturmasi(Kapsayici &oturum);
// A new catalogue product ("katalog:urun:yeni"): the newest product the search by its name finds
// whose name, code, barcode, category, brand and unit are the body's.
TanimOlusturma katalogUrunOlusturmasi(Kapsayici &oturum);
// A new brand or category ("katalog:marka:yeni", "katalog:kategori:yeni"): the newest of them
// whose name, order (and parent) are the body's.
TanimOlusturma katalogSinifOlusturmasi(Kapsayici &oturum, bool kategori);

} // namespace tarvix

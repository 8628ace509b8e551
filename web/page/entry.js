// The one file's script: the page, or, for an address that asks for a
// worksheet, the worksheet page in its place (diofantina.html?lista=10).
// The folder has a worksheet page of its own too, for the links to it.

// (Whatever its count: the worksheet page says what is wrong with one.)
if (!new URLSearchParams(window.location.search).has('lista')) {
  await import('./page.js');
} else {
  // The worksheet page's body and style, kept in the file as a template.
  const sheet = document.getElementById('folha');
  document.getElementById('estilo-pagina').remove();
  document.head.append(sheet.content.querySelector('style'));
  document.title = sheet.dataset.title;
  document.body.replaceChildren(sheet.content.querySelector('main'));
  await import('./lista.js');
}
